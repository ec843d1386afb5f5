# bash completion for parlivo-translate
_parlivo_translate()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local option=$prev
    # --to=CODE in one word
    if [[ $cur == --to=* || $cur == --from=* || $cur == --formality=* || $cur == --glossary=* ]]; then
        option=${cur%%=*}
        cur=${cur#*=}
    fi
    # The codes come from the program being completed, so they are always its own.
    local codes
    case $option in
    --to)
        codes=$("$1" --list-languages 2>/dev/null | cut -f1)
        COMPREPLY=($(compgen -W "$codes" -- "$cur"))
        return
        ;;
    --from)
        codes=$("$1" --list-languages 2>/dev/null | cut -f1 | cut -d- -f1 | sort -u)
        COMPREPLY=($(compgen -W "$codes" -- "$cur"))
        return
        ;;
    --formality)
        COMPREPLY=($(compgen -W "formal informal default" -- "$cur"))
        return
        ;;
    --glossary)
        # The account's glossaries, one name a line: names may hold spaces.
        local IFS=$'\n'
        COMPREPLY=($(compgen -W "$("$1" --list-glossaries 2>/dev/null | cut -f1)" -- "$cur"))
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--to --from --formality --glossary --html --brief --list-languages --list-glossaries --help --version --" -- "$cur"))
    fi
}
complete -F _parlivo_translate parlivo-translate
