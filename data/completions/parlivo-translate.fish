# fish completion for parlivo-translate
complete -c parlivo-translate -f
# The codes, with each language's name beside it, come from the program being completed.
complete -c parlivo-translate -l to -x -d 'Translate into this DeepL target language' \
    -a '(set -l command (commandline -opc); $command[1] --list-languages 2>/dev/null)'
complete -c parlivo-translate -l from -x -d 'The text is in this language' \
    -a '(set -l command (commandline -opc); $command[1] --list-languages 2>/dev/null | string split -f1 \t | string split -f1 - | sort -u)'
complete -c parlivo-translate -l formality -x -d 'How the translation addresses its reader' -a 'formal informal default'
complete -c parlivo-translate -l glossary -x -d 'Translate with this glossary of your DeepL account' \
    -a '(set -l command (commandline -opc); $command[1] --list-glossaries 2>/dev/null | string split -f1 \t)'
complete -c parlivo-translate -l html -d 'The text is HTML; print the translated HTML'
complete -c parlivo-translate -s b -l brief -d 'Print only the translation'
complete -c parlivo-translate -l list-languages -d 'Print the codes --to takes'
complete -c parlivo-translate -l list-glossaries -d 'Print your glossaries: name, languages, entries'
complete -c parlivo-translate -s h -l help -d 'Print the help'
complete -c parlivo-translate -l version -d 'Print the version'
