# bash completion for parlivo
_parlivo()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=($(compgen -W "--translate --area --settings --last --history --selftest --help --version" -- "$cur"))
}
complete -F _parlivo parlivo
