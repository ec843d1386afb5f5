<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Traduce il testo selezionato in qualsiasi applicazione, con una sola scorciatoia.
%1

Traduzioni di DeepL, con la propria chiave API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Informazioni su Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software libero con licenza MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Questo desktop non ha un vassoio di sistema, quindi l&apos;icona di Parlivo e il suo menu non possono essere mostrati. Aggiungere un vassoio di sistema (area di notifica) al pannello: l&apos;icona vi comparirà, e Impostazioni… è nel suo menu.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Nessun testo trovato nell&apos;area.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Il testo sullo schermo non può essere letto: non sono installati dati di lingua per il riconoscimento del testo. Installare %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>La lettura dell&apos;area ha richiesto più di 5 secondi ed è stata interrotta. Provare con un&apos;area più piccola.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Non è stato possibile leggere il testo nell&apos;area.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Questo desktop non fornisce a Parlivo alcuna immagine dello schermo, quindi non è possibile leggerne alcuna area.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Per alcune delle lingue scelte mancano i dati per il riconoscimento del testo, quindi il testo potrebbe essere letto male: installare %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Sostituisci funziona una volta installato il file desktop di Parlivo</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Questo desktop non consente a Parlivo di scrivere in altri programmi</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Testo originale</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Copia  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Sostituisci selezione  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Sostituisci selezione</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Modifica il testo</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Scrivi o modifica il testo (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Tieni la scheda aperta e spostabile (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Testo da tradurre</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Scrivi o incolla il testo da tradurre</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Tutte le lingue</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Non incollato</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Non è stato incollato nulla: la finestra da cui veniva il testo non c&apos;è più o ha perso la tastiera. La traduzione è negli appunti.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Richiesta annullata</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Metodo di richiesta «%1» non supportato</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>La richiesta non è stata inviata: un&apos;intestazione contiene un a capo o un altro carattere che le intestazioni non possono portare</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>La risposta superava %1 MB e non è stata letta fino in fondo</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Tempo scaduto: nessun dato per %1 millisecondi, %2 byte ricevuti</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Tempo scaduto: non completato dopo %1 millisecondi, %2 byte ricevuti</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Risposta non valida da DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>La chiave API di DeepL contiene un a capo o un altro carattere di controllo invisibile. Incollarla di nuovo in Parlivo → Impostazioni…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL non ha risposto entro %1 secondi. Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL non ha finito di rispondere entro %1 secondi. Controllare la connessione e riprovare.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>Il server di DeepL ha rifiutato la connessione. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>Il server di DeepL non è stato trovato. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Il server di DeepL non è raggiungibile da qui. Controllare la connessione a Internet e riprovare.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Quota mensile di DeepL esaurita.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL ha rifiutato la chiave API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Errore di DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Il portachiavi è bloccato, quindi la chiave API di DeepL non può essere letta. Sbloccarlo e riprovare.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Aggiungere la chiave API di DeepL in Parlivo → Impostazioni…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>La traduzione è stata annullata.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>Il testo supera 1 MB, più di quanto Parlivo traduce in una volta. Tradurlo in parti più brevi.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>Il glossario «%1» non esiste più su DeepL ed è stato rimosso.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Impossibile caricare il modulo di rete di Parlivo (il registro spiega perché)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nessuno schermo su cui funzionare: né DISPLAY né WAYLAND_DISPLAY è impostato</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>impossibile caricare i servizi Wayland: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>impossibile connettersi al compositor Wayland «%1»</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossibile aprire lo schermo X «%1»</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Altre righe con errori: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Aggiungi un glossario</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>File di glossario (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Elimina glossario</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Eliminare il glossario «%1» dal tuo account DeepL?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glossari</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glossari:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Nome del nuovo glossario</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nuovo glossario:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Aggiungi da file…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Lettura dei glossari…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Il tuo account DeepL non ha ancora glossari.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glossario %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Un glossario va da una lingua a un’altra.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Aggiunta di «%1»…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>«%1» aggiunto con %2 voci.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Eliminazione di «%1»…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>«%1» eliminato.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Riga %1: un termine è vuoto.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Riga %1: un termine supera 1024 byte.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Riga %1: un termine contiene una tabulazione, un a capo o un altro carattere di controllo.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Riga %1: un termine inizia o finisce con uno spazio.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Il file supera 10 MB, il limite di DeepL per un glossario.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Riga %1: non è testo UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Riga %1: manca la tabulazione tra i due termini.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Riga %1: più di una tabulazione; una voce è composta da due termini.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Riga %1: un termine tra virgolette non è chiuso come richiede il CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Riga %1: %2 campi; una voce è composta da due termini, seguiti facoltativamente dalle loro due lingue.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Riga %1: le lingue %2 non sono quelle del glossario (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Riga %1: «%2» è già alla riga %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Il file non contiene voci.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostra l&apos;ultima traduzione</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Non c&apos;è ancora nessuna traduzione da mostrare.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>La cronologia delle traduzioni è disattivata, quindi non c&apos;è un&apos;ultima traduzione da mostrare. È possibile attivarla nelle impostazioni.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, da: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Cronologia di Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Cerca nelle traduzioni e negli originali</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduzioni</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Rimuove la traduzione scelta (Canc)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Copia la traduzione scelta e chiude la finestra (Invio)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Ancora nessuna traduzione. Ogni traduzione fatta viene conservata qui.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>La cronologia delle traduzioni è disattivata. È possibile attivarla nelle impostazioni.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Nessuna traduzione corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Cancellare la cronologia delle traduzioni?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Tutte le traduzioni conservate vengono eliminate da questo computer. L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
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
        <translation>Impossibile registrare %1: un&apos;altra applicazione lo usa già. Sceglierne un altro nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Impossibile registrare %1: nessun tasto di questa disposizione della tastiera lo produce. Sceglierne un altro nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Impossibile registrare %1: questa tastiera non ha un tasto per uno dei suoi modificatori. Sceglierne un altro nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Impossibile registrare %1: il desktop non l&apos;ha accettato. La voce Traduci del menu funziona comunque.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Questo desktop non offre scorciatoie globali ai programmi. Associare «parlivo --translate» a un tasto nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Impossibile registrare %1.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Copia la selezione per tradurla e incolla la traduzione</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Traduci area dello schermo</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>Tast. num. Pag su</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Tast. num. Pag giù</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloc Scorr</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>R Sist</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>Portachiavi bloccato</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Il portachiavi è bloccato, quindi la chiave API di DeepL non può essere letta. Sbloccarlo nella finestra mostrata dal desktop, poi premere di nuovo la scorciatoia.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Il portachiavi non risponde</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>Il portachiavi non ha risposto, quindi la chiave API di DeepL non è stata letta. Riprovare tra un momento.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Il permesso di inviare pressioni di tasti, perché l&apos;applicazione possa copiare la selezione (su KDE lo dà il file desktop installato di Parlivo).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Niente da consentire per copiare: questo desktop non lascia che alcun programma invii pressioni di tasti, quindi la finestra di Parlivo legge invece la selezione (Sostituisci resta disattivato).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Il permesso di inviare pressioni di tasti, perché l&apos;applicazione possa copiare la selezione (sway e gli altri desktop wlroots lo danno senza chiedere).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Il permesso di inviare pressioni di tasti, perché l&apos;applicazione possa copiare la selezione (un desktop X11 lo dà senza chiedere).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Selezionare del testo in qualsiasi applicazione e premere %1. Una scheda mostra la traduzione, pronta da copiare o da incollare al posto dell&apos;originale.

Due cose da configurare:
1. Una chiave API di DeepL (il piano gratuito copre 500.000 caratteri al mese: le Impostazioni mostrano quanti ne restano).
2. %2

Parlivo si trova nel vassoio di sistema (l&apos;icona a fumetto).

È gratuito, di Tavrinor. Se è utile, offriteci un caffè: è ciò che lo mantiene aggiornato.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copia la selezione premendo Ctrl+C al posto vostro e incolla la traduzione con Ctrl+V. KDE consente a Parlivo di premere tasti e vedere le finestre solo quando il suo file desktop è installato.

Installare il pacchetto di Parlivo, o mettere com.tavrinor.Parlivo.desktop, con Exec= che indica il percorso completo del programma parlivo, in ~/.local/share/applications. Nulla di ciò che si digita viene registrato; solo il testo selezionato viene inviato a DeepL quando si preme la scorciatoia.

Una volta installato il file desktop, fare clic su «Riavvia»: Parlivo lo controlla all&apos;avvio.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copia la selezione premendo Ctrl+C al posto vostro e incolla la traduzione con Ctrl+V. Questo server X non consente a Parlivo di inviare pressioni di tasti (manca l&apos;estensione XTEST).

Usare un server X con l&apos;estensione XTEST: i desktop l&apos;hanno attiva a meno che non sia stata disattivata. Nulla di ciò che si digita viene registrato; solo il testo selezionato viene inviato a DeepL quando si preme la scorciatoia.

Quando il server X la offre, fare clic su «Riavvia»: Parlivo la controlla all&apos;avvio.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Benvenuti in Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Consentire a Parlivo di inviare pressioni di tasti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Nessun testo selezionato.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>L&apos;applicazione che possiede gli appunti è troppo lenta per rispondere del tutto. Non è stato copiato nulla e gli appunti non sono cambiati.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
        <translation>Provare «parlivo --help».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>un comando alla volta</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest va usato da solo</translation>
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
Traduce il testo selezionato in qualsiasi programma, con una sola scorciatoia. Vive nel
vassoio di sistema.

  --translate  il Parlivo in esecuzione traduce la selezione attuale, come la sua
               scorciatoia (prima ne viene avviato uno se non ce n&apos;è). Associare questo
               comando a una scorciatoia del desktop dove quella di Parlivo non funziona.
  --text [TEXT]
               il Parlivo in esecuzione mostra la sua scheda con un campo in cui scrivere,
               che contiene TEXT, e lo traduce se è indicato
  --area       il Parlivo in esecuzione oscura lo schermo: trascinando su un&apos;area, il
               testo letto al suo interno viene tradotto (Esc annulla)
  --settings   il Parlivo in esecuzione apre le sue impostazioni (prima ne viene avviato
               uno se non ce n&apos;è)
  --last       il Parlivo in esecuzione mostra di nuovo la sua ultima traduzione, su una
               scheda vicino al puntatore
  --history    il Parlivo in esecuzione apre la cronologia delle sue traduzioni
  --selftest   cattura il testo del primo editor di testo aperto e scrive il risultato
               in selftest.txt nella cartella temporanea
  --help       mostra questo testo
  --version    mostra la versione

Avviato mentre è in esecuzione un altro Parlivo, parlivo ne apre le impostazioni e termina.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>un altro programma detiene il nome di Parlivo sul bus di sessione e non risponde come Parlivo; questo Parlivo si avvia da solo e non riceve comandi da altri avvii</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Associata in sway tramite il suo IPC mentre Parlivo è in esecuzione.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Registrata nelle scorciatoie globali di KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Questo desktop non offre scorciatoie globali ai programmi. Associare
«parlivo --translate» a un tasto nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Impostazioni di Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Le chiavi gratuite finiscono con :fx. Ottenerne una su %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Ottieni una chiave gratuita…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Conserva una cronologia delle traduzioni</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Traduzioni conservate</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Chiave API di DeepL:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Utilizzo di questo mese:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Scorciatoia:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Fare clic, poi premere i tasti. Includere Ctrl, Alt o Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>La mia lingua:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Traduci la mia lingua in:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Traduzioni conservate:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Chiave API di DeepL</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Lettura del portachiavi…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Chiave salvata conservata; digitare per sostituirla</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Incollare la chiave API di DeepL</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formale</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Informale</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Forma di cortesia:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Scorciatoia per area dello schermo:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Digitare una scorciatoia…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — traduttore della selezione</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Traduci selezione (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostra l&apos;ultima traduzione</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Cronologia…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all&apos;accesso</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Offrimi un caffè…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Altre applicazioni gratuite di Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Informazioni su Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>La mia lingua: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Traduci in: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Traduci testo…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Traduci area dello schermo…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Lettura della selezione…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione in corso…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Restano %1 caratteri su %2</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Aggiungere una chiave per vedere la propria quota</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL non ha accettato questa chiave</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Impossibile raggiungere DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>La chiave contiene un a capo o un carattere di controllo</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Impossibile salvare la chiave nel portachiavi</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>Il portachiavi non ha risposto</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>Il portachiavi è bloccato</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>Il portachiavi è bloccato: la chiave non è stata salvata</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL non può tradurre in «%1».</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL non può tradurre in «%1»; può in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>«%1» non è una lingua che DeepL conosce.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 richiede un codice di lingua.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality richiede formal, informal o default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>«%1» non è una forma di cortesia; usare formal, informal o default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary richiede il nome di un glossario.</translation>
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
        <translation>uso: parlivo-translate [OPZIONE]... [--] [PAROLE]...
Traduce le parole, unite da spazi, o l&apos;input standard se non ce ne sono, con la
chiave DeepL salvata nel portachiavi. Il testo nella propria lingua va nell&apos;altra
lingua scelta, qualsiasi altro testo nella propria.

  --to CODE      tradurre in questa lingua di destinazione DeepL (EN-GB, DE, PT-BR, ...)
  --from CODE    il testo è in questa lingua (EN, DE, ...)
      --formality formal|informal|default
                 la forma di cortesia, dove la lingua di destinazione ne ha una
      --html     il testo è HTML: i tag restano e viene stampato l&apos;HTML tradotto
      --glossary NOME  traduci con questo glossario del tuo account DeepL
  -b, --brief    stampare solo la traduzione, senza la riga delle lingue
      --list-languages  stampare i codici accettati da --to, ciascuno con il nome della lingua
      --list-glossaries  mostra i tuoi glossari: nome, lingue e voci
  -h, --help     stampare questo aiuto
      --version  stampare la versione
  --             ciò che segue sono parole, anche se iniziano con «-»

Stato di uscita: 0 tradotto, 1 non tradotto (il motivo sullo standard error),
2 riga di comando errata.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Il tuo account DeepL non ha alcun glossario «%1».</translation>
    </message>
</context>
</TS>
