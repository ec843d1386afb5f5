<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Traduz o texto que você seleciona em qualquer aplicativo, com um só atalho.
%1

Traduções do DeepL, com a sua própria chave de API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Sobre o Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema, então o ícone do Parlivo e seu menu não podem ser exibidos. Adicione uma bandeja do sistema (área de notificação) ao seu painel: o ícone aparece lá, e Configurações… fica no menu dele.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Nenhum texto encontrado na área.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>O texto na tela não pode ser lido: nenhum dado de idioma para o reconhecimento de texto está instalado. Instale %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>A leitura da área levou mais de 5 segundos e foi interrompida. Tente uma área menor.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Não foi possível ler o texto da área.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Este ambiente de trabalho não dá ao Parlivo nenhuma imagem da tela, então nenhuma área dela pode ser lida.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Alguns dos seus idiomas não têm dados de reconhecimento de texto, então o texto pode ser lido incorretamente: instale %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Substituir funciona depois que o arquivo desktop do Parlivo for instalado</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Esta área de trabalho não permite que o Parlivo digite em outros programas</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Copiar  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Substituir seleção  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Substituir seleção</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Editar o texto</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Digitar ou editar o texto (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Manter o cartão aberto e móvel (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Texto a traduzir</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Digite ou cole o texto a traduzir</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Todos os idiomas</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Não colado</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Nada foi colado: a janela de onde veio o texto fechou ou perdeu o teclado. A tradução está na área de transferência.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitação cancelada</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Método de solicitação &quot;%1&quot; não suportado</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>A solicitação não foi enviada: um cabeçalho contém uma quebra de linha ou outro caractere que cabeçalhos não podem levar</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>A resposta era maior que %1 MB e não foi lida até o fim</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Tempo esgotado: nenhum dado por %1 milissegundos, %2 bytes recebidos</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Tempo esgotado: não concluído após %1 milissegundos, %2 bytes recebidos</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Resposta inválida do DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Sua chave de API do DeepL contém uma quebra de linha ou outro caractere de controle invisível. Cole-a de novo em Parlivo → Configurações…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>O DeepL não respondeu em %1 segundos. Verifique a conexão e tente de novo.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>O DeepL não terminou de responder em %1 segundos. Verifique a conexão e tente de novo.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>O servidor do DeepL recusou a conexão. Tente de novo em instantes.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>O servidor do DeepL não foi encontrado. Verifique a conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Não há caminho até o servidor do DeepL daqui. Verifique a conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Cota mensal do DeepL esgotada.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>O DeepL recusou a chave de API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Erro do DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Seu chaveiro está bloqueado, então a chave de API do DeepL não pode ser lida. Desbloqueie-o e tente de novo.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Adicione sua chave de API do DeepL em Parlivo → Configurações…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>A tradução foi cancelada.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>O texto tem mais de 1 MB, mais do que o Parlivo traduz de uma vez. Traduza-o em partes menores.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>O glossário “%1” não existe mais no DeepL e foi removido.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Não foi possível carregar o módulo de rede do Parlivo (o registro diz por quê)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nenhuma tela onde executar: nem DISPLAY nem WAYLAND_DISPLAY está definido</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>não é possível carregar os serviços Wayland: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>não é possível conectar ao compositor Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>não é possível abrir a tela X &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Mais linhas com erros: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Adicionar um glossário</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Arquivos de glossário (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Excluir glossário</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Excluir o glossário “%1” da sua conta DeepL?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glossários</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glossários:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Nome do novo glossário</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Novo glossário:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Adicionar de arquivo…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Lendo seus glossários…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Sua conta DeepL ainda não tem glossários.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glossário %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Um glossário vai de um idioma para outro.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Adicionando “%1”…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>“%1” adicionado com %2 entradas.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Excluindo “%1”…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>“%1” excluído.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Linha %1: um termo está vazio.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Linha %1: um termo tem mais de 1024 bytes.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Linha %1: um termo contém uma tabulação, uma quebra de linha ou outro caractere de controle.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Linha %1: um termo começa ou termina com um espaço.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>O arquivo tem mais de 10 MB, o limite do DeepL para um glossário.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Linha %1: isto não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Linha %1: não há tabulação entre os dois termos.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Linha %1: há mais de uma tabulação; uma entrada são dois termos.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Linha %1: um termo entre aspas não é fechado como o CSV exige.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Linha %1: %2 campos; uma entrada são dois termos, seguidos opcionalmente de seus dois idiomas.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Linha %1: os idiomas %2 não são os do glossário (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Linha %1: “%2” já está na linha %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>O arquivo não tem entradas.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostrar a última tradução</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Ainda não há nenhuma tradução para mostrar.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>O histórico de traduções está desativado, então não há uma última tradução para mostrar. Você pode ativá-lo nas configurações.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, de: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Histórico do Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Pesquisar nas traduções e nos originais</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduções</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Remove a tradução escolhida (Delete)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Copia a tradução escolhida e fecha a janela (Enter)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Ainda não há traduções. Cada tradução que você fizer fica guardada aqui.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>O histórico de traduções está desativado. Você pode ativá-lo nas configurações.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Nenhuma tradução corresponde à pesquisa.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Limpar o histórico de traduções?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Todas as traduções mantidas são excluídas deste computador. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotkeyRegistration</name>
    <message>
        <source>Couldn&apos;t register %1 — another app already owns it. Pick another in Settings.</source>
        <translation>Não foi possível registrar %1 — outro aplicativo já o usa. Escolha outro nas Configurações.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Não foi possível registrar %1 — nenhuma tecla deste layout de teclado o digita. Escolha outro nas Configurações.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Não foi possível registrar %1 — este teclado não tem tecla para um dos seus modificadores. Escolha outro nas Configurações.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Não foi possível registrar %1 — a área de trabalho não o aceitou. O item Traduzir do menu continua funcionando.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Esta área de trabalho não oferece atalhos globais aos programas. Associe &quot;parlivo --translate&quot; a uma tecla nas configurações de teclado da área de trabalho.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Não foi possível registrar %1.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Copia a seleção para traduzi-la e cola a tradução</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Traduzir área da tela</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>Tecl. num. Page Up</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Tecl. num. Page Down</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>SysRq</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>Chaveiro bloqueado</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Seu chaveiro está bloqueado, então a chave de API do DeepL não pode ser lida. Desbloqueie-o na janela que a área de trabalho mostra e pressione o atalho de novo.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>O chaveiro não responde</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>O chaveiro não respondeu, então a chave de API do DeepL não pôde ser lida. Tente de novo em instantes.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Permissão para enviar pressionamentos de teclas, para que o aplicativo possa copiar sua seleção (no KDE, o arquivo desktop instalado do Parlivo a concede).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Nada a permitir para copiar: esta área de trabalho não deixa nenhum programa enviar pressionamentos de teclas, então a janela do Parlivo lê sua seleção no lugar (Substituir fica desativado).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Permissão para enviar pressionamentos de teclas, para que o aplicativo possa copiar sua seleção (o sway e as outras áreas de trabalho wlroots a concedem sem perguntar).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Permissão para enviar pressionamentos de teclas, para que o aplicativo possa copiar sua seleção (uma área de trabalho X11 a concede sem perguntar).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Selecione um texto em qualquer aplicativo e pressione %1. Um cartão mostra a tradução, pronta para copiar ou colar sobre o original.

Duas coisas a configurar:
1. Uma chave de API do DeepL (o plano gratuito cobre 500.000 caracteres por mês — as Configurações mostram quantos ainda restam).
2. %2

O Parlivo fica na bandeja do sistema (o ícone de balão).

É gratuito, da Tavrinor. Se ele ajuda você, pague-nos um café — é isso que o mantém atualizado.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>O Parlivo copia sua seleção pressionando Ctrl+C por você e cola a tradução com Ctrl+V. O KDE só deixa o Parlivo pressionar teclas e ver janelas quando o arquivo desktop dele está instalado.

Instale o pacote do Parlivo, ou coloque com.tavrinor.Parlivo.desktop, com Exec= indicando o caminho completo do programa parlivo, em ~/.local/share/applications. Nada do que você digita é gravado; só o texto selecionado é enviado ao DeepL quando você pressiona o atalho.

Depois de instalar o arquivo desktop, clique em “Reiniciar” — o Parlivo verifica isso ao iniciar.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>O Parlivo copia sua seleção pressionando Ctrl+C por você e cola a tradução com Ctrl+V. Este servidor X não deixa o Parlivo enviar pressionamentos de teclas (falta a extensão XTEST).

Use um servidor X com a extensão XTEST: as áreas de trabalho a têm ativada, a menos que tenha sido desativada. Nada do que você digita é gravado; só o texto selecionado é enviado ao DeepL quando você pressiona o atalho.

Quando o servidor X a oferecer, clique em “Reiniciar” — o Parlivo verifica isso ao iniciar.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Bem-vindo ao Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Permitir que o Parlivo envie pressionamentos de teclas</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Nenhum texto selecionado.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>O aplicativo dono da área de transferência é lento demais para responder por completo. Nada foi copiado e sua área de transferência não mudou.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The header&apos;s source language when DeepL did not say which one it found, as in &quot;Auto → English&quot;.</extracomment>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;parlivo --help&apos;.</source>
        <translation>Tente &quot;parlivo --help&quot;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>um comando por vez</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest roda sozinho</translation>
    </message>
    <message>
        <source>Usage: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Translates the text you select in any program, with one shortcut. Lives in the tray.

  --translate  the running Parlivo translates the current selection, as its shortcut
               does (one is started first when none runs). Bind this command to a
               shortcut in the desktop&apos;s own settings where Parlivo&apos;s cannot work.
  --text [TEXT]
               the running Parlivo shows its card with a field to type into,
               holding TEXT and translating it when it is given
  --area       the running Parlivo dims the screen: drag over an area, and the
               text read in it is translated (Esc cancels)
  --settings   the running Parlivo opens its settings (one is started first when
               none runs)
  --last       the running Parlivo shows its last translation again, on a card at the
               pointer
  --history    the running Parlivo opens the history of its translations
  --selftest   captures the text of the first running text editor and writes the
               outcome to selftest.txt in the temporary directory
  --help       shows this text
  --version    shows the version

Started while another Parlivo runs, parlivo opens that one&apos;s settings and ends.
</source>
        <extracomment>The text of parlivo --help. The options themselves stay as they are.</extracomment>
        <translation>Uso: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Traduz o texto que você seleciona em qualquer programa, com um só atalho. Fica na
bandeja do sistema.

  --translate  o Parlivo em execução traduz a seleção atual, como o atalho dele
               (antes um é iniciado se nenhum estiver rodando). Associe este comando a
               um atalho nas configurações da área de trabalho onde o do Parlivo não funciona.
  --text [TEXT]
               o Parlivo em execução mostra seu cartão com um campo para digitar, com
               TEXT dentro, e o traduz quando ele é dado
  --area       o Parlivo em execução escurece a tela: arraste sobre uma área e o
               texto lido nela é traduzido (Esc cancela)
  --settings   o Parlivo em execução abre as configurações dele (antes um é iniciado
               se nenhum estiver rodando)
  --last       o Parlivo em execução mostra de novo a última tradução, num cartão
               junto ao ponteiro
  --history    o Parlivo em execução abre o histórico das traduções dele
  --selftest   captura o texto do primeiro editor de texto aberto e grava o resultado
               em selftest.txt no diretório temporário
  --help       mostra este texto
  --version    mostra a versão

Iniciado enquanto outro Parlivo roda, o parlivo abre as configurações daquele e termina.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>outro programa detém o nome do Parlivo no barramento de sessão e não responde como o Parlivo; este Parlivo inicia por conta própria e não recebe comandos de outras inicializações</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Associado no sway pelo IPC dele enquanto o Parlivo está em execução.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Registrado nos atalhos globais do KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Esta área de trabalho não oferece atalhos globais aos programas. Associe
&quot;parlivo --translate&quot; a uma tecla nas configurações de teclado da área de trabalho.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Configurações do Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Chaves gratuitas terminam em :fx. Obtenha uma em %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Obter uma chave gratuita…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Manter um histórico de traduções</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Traduções mantidas</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Chave de API do DeepL:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Uso neste mês:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Clique e pressione as teclas. Inclua Ctrl, Alt ou Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Meu idioma:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Traduzir meu idioma para:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Traduções mantidas:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Chave de API do DeepL</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Lendo o chaveiro…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Chave guardada mantida; digite para substituí-la</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Cole sua chave de API do DeepL</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formal</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Informal</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Tratamento:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Atalho para área da tela:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Digite um atalho…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — tradutor de seleção</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Traduzir seleção (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostrar a última tradução</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Pague-me um café…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Mais aplicativos gratuitos da Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Sobre o Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Meu idioma: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Traduzir para: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Traduzir texto…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Traduzir área da tela…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Lendo a seleção…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Restam %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Adicione uma chave para ver sua cota</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>O DeepL não aceitou esta chave</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Não foi possível contatar o DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>A chave tem uma quebra de linha ou um caractere de controle</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Não foi possível guardar a chave no chaveiro</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>O chaveiro não respondeu</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>O chaveiro está bloqueado</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>O chaveiro está bloqueado: a chave não foi guardada</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Não foi possível salvar as configurações: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>O DeepL não pode traduzir para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>O DeepL não pode traduzir para &quot;%1&quot;; pode para %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>&quot;%1&quot; não é um idioma que o DeepL conhece.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>opção desconhecida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 precisa de um código de idioma.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality precisa de formal, informal ou default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>&quot;%1&quot; não é um tratamento; use formal, informal ou default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary precisa do nome de um glossário.</translation>
    </message>
    <message>
        <source>usage: parlivo-translate [OPTION]... [--] [WORDS]...
Translates the words, joined with spaces, or standard input when there are none,
with the DeepL key stored in the keyring. Text in your language goes into the
other language you chose, any other text into yours.

  --to CODE      translate into this DeepL target language (EN-GB, DE, PT-BR, ...)
  --from CODE    the text is in this language (EN, DE, ...)
      --formality formal|informal|default
                 the address, where the target language has one
      --html     the text is HTML: its tags are kept and the translated HTML printed
      --glossary NAME  translate with this glossary of your DeepL account
  -b, --brief    print only the translation, without the languages line
      --list-languages  print the codes --to takes, each with its language&apos;s name
      --list-glossaries  print your glossaries: name, languages and entries
  -h, --help     print this help
      --version  print the version
  --             what follows are words, even if they start with &quot;-&quot;

Exit status: 0 translated, 1 not translated (the reason on standard error),
2 a wrong command line.
</source>
        <extracomment>The text of parlivo-translate --help. The options themselves stay as they are.</extracomment>
        <translation>uso: parlivo-translate [OPÇÃO]... [--] [PALAVRAS]...
Traduz as palavras, unidas por espaços, ou a entrada padrão se não houver nenhuma,
com a chave do DeepL guardada no chaveiro. Texto no seu idioma vai para o outro
idioma escolhido; qualquer outro texto, para o seu.

  --to CODE      traduzir para este idioma de destino do DeepL (EN-GB, DE, PT-BR, ...)
  --from CODE    o texto está neste idioma (EN, DE, ...)
      --formality formal|informal|default
                 o tratamento, onde o idioma de destino o tem
      --html     o texto é HTML: as tags são mantidas e o HTML traduzido é impresso
      --glossary NOME  traduzir com este glossário da sua conta DeepL
  -b, --brief    imprimir só a tradução, sem a linha dos idiomas
      --list-languages  imprimir os códigos que --to aceita, cada um com o nome do idioma
      --list-glossaries  mostrar seus glossários: nome, idiomas e entradas
  -h, --help     imprimir esta ajuda
      --version  imprimir a versão
  --             o que vem depois são palavras, mesmo que comecem com &quot;-&quot;

Status de saída: 0 traduzido, 1 não traduzido (o motivo na saída de erro),
2 linha de comando errada.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Sua conta DeepL não tem nenhum glossário “%1”.</translation>
    </message>
</context>
</TS>
