# fish completion for parlivo
complete -c parlivo -f
complete -c parlivo -l translate -d 'The running Parlivo translates the selection'
complete -c parlivo -l area -d 'The running Parlivo translates the text of a screen area'
complete -c parlivo -l settings -d 'The running Parlivo opens its settings'
complete -c parlivo -l selftest -d "Capture the first text editor's text and write selftest.txt"
complete -c parlivo -l help -d 'Print the help'
complete -c parlivo -l version -d 'Print the version'
