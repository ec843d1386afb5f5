<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Übersetzt den Text, den Sie in einem beliebigen Programm markieren, mit einem einzigen Tastenkürzel.
%1

Die Übersetzungen kommen von DeepL, mit Ihrem eigenen API-Schlüssel.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Über Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Diese Arbeitsumgebung hat keinen Infobereich, daher können das Symbol von Parlivo und sein Menü nicht angezeigt werden. Fügen Sie Ihrer Leiste einen Infobereich (Benachrichtigungsfläche) hinzu: Dort erscheint das Symbol, und in seinem Menü finden Sie „Einstellungen…“.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Im Bereich wurde kein Text gefunden.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Text auf dem Bildschirm kann nicht gelesen werden: Es sind keine Sprachdaten für die Texterkennung installiert. Installieren Sie %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>Das Lesen des Bereichs dauerte länger als 5 Sekunden und wurde abgebrochen. Wählen Sie einen kleineren Bereich.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Der Text im Bereich konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Diese Arbeitsumgebung gibt Parlivo kein Bild des Bildschirms, daher kann kein Bereich davon gelesen werden.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Für einige Ihrer Sprachen fehlen Daten für die Texterkennung, daher kann der Text falsch gelesen sein: Installieren Sie %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Originaltext</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Kopieren  Strg+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Auswahl ersetzen  Strg+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Auswahl ersetzen</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Diese Arbeitsumgebung lässt Parlivo nicht in andere Programme tippen</translation>
    </message>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Ersetzen geht, sobald Parlivos Desktop-Datei installiert ist</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Text eintippen oder bearbeiten (Strg+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Karte offen und verschiebbar halten (Strg+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Zu übersetzender Text</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Tippen oder fügen Sie den zu übersetzenden Text ein</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle Sprachen</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Nicht eingefügt</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Es wurde nichts eingefügt: Das Fenster, aus dem der Text stammt, ist geschlossen oder hat die Tastatur verloren. Die Übersetzung liegt in der Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Nicht unterstützte Anfragemethode „%1“</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>Die Anfrage wurde nicht gesendet: Ein Header enthält einen Zeilenumbruch oder ein anderes Zeichen, das in Headern nicht stehen darf</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>Die Antwort war größer als %1 MB und wurde nicht bis zum Ende gelesen</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Zeitüberschreitung: %1 Millisekunden lang wurden keine Daten übertragen, %2 Byte empfangen</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Zeitüberschreitung: nach %1 Millisekunden nicht fertig, %2 Byte empfangen</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Ungültige Antwort von DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Ihr DeepL-API-Schlüssel enthält einen Zeilenumbruch oder ein anderes unsichtbares Steuerzeichen. Fügen Sie ihn unter Parlivo → Einstellungen… erneut ein.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Das monatliche DeepL-Kontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL hat den API-Schlüssel abgelehnt.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>DeepL-Fehler (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher kann der DeepL-API-Schlüssel nicht gelesen werden. Entsperren Sie ihn und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Geben Sie Ihren DeepL-API-Schlüssel unter Parlivo → Einstellungen… ein.</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL hat nicht innerhalb von %1 Sekunden geantwortet. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL hat die Antwort nicht innerhalb von %1 Sekunden beendet. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>Der Server von DeepL hat die Verbindung abgelehnt. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>Der Server von DeepL wurde nicht gefunden. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Von hier führt kein Weg zum Server von DeepL. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>Die Übersetzung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>Der Text ist länger als 1 MB, mehr als Parlivo auf einmal übersetzt. Übersetzen Sie ihn in kürzeren Teilen.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>Das Glossar „%1“ gibt es bei DeepL nicht mehr; es wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Das Netzwerkmodul von Parlivo ließ sich nicht laden (das Protokoll nennt den Grund)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>die X-Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige, auf der das Programm laufen kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>keine Verbindung zum Wayland-Compositor „%1“</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>die Wayland-Dienste lassen sich nicht laden: %1</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Weitere fehlerhafte Zeilen: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Glossar hinzufügen</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Glossardateien (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Glossar löschen</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Das Glossar „%1“ aus Ihrem DeepL-Konto löschen?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glossare</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glossare:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Name des neuen Glossars</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Neues Glossar:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Aus Datei hinzufügen …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Glossare werden gelesen …</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>In Ihrem DeepL-Konto gibt es noch keine Glossare.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glossar %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Ein Glossar geht von einer Sprache in eine andere.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>„%1“ wird hinzugefügt …</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>„%1“ mit %2 Einträgen hinzugefügt.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>„%1“ wird gelöscht …</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>„%1“ gelöscht.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Zeile %1: Ein Begriff ist leer.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Zeile %1: Ein Begriff ist länger als 1024 Byte.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Zeile %1: Ein Begriff enthält einen Tabulator, einen Zeilenumbruch oder ein anderes Steuerzeichen.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Zeile %1: Ein Begriff beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Die Datei ist größer als 10 MB, die Grenze von DeepL für ein Glossar.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Zeile %1: Dies ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Zeile %1: Zwischen den beiden Begriffen steht kein Tabulator.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Zeile %1: Mehr als ein Tabulator; ein Eintrag besteht aus zwei Begriffen.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Zeile %1: Ein Begriff in Anführungszeichen wird nicht so geschlossen, wie CSV es verlangt.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Zeile %1: %2 Felder; ein Eintrag besteht aus zwei Begriffen, wahlweise gefolgt von ihren beiden Sprachen.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Zeile %1: Die Sprachen %2 sind nicht die des Glossars (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Zeile %1: „%2“ steht schon in Zeile %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Die Datei enthält keine Einträge.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Letzte Übersetzung zeigen</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Es gibt noch keine Übersetzung, die gezeigt werden kann.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>Der Verlauf der Übersetzungen ist ausgeschaltet, daher gibt es keine letzte Übersetzung. Sie können ihn in den Einstellungen einschalten.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, aus: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Parlivo-Verlauf</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Übersetzungen und Originale durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Entfernt die gewählte Übersetzung (Entf)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Kopiert die gewählte Übersetzung und schließt das Fenster (Eingabetaste)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Noch keine Übersetzungen. Jede Übersetzung, die Sie machen, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>Der Verlauf der Übersetzungen ist ausgeschaltet. Sie können ihn in den Einstellungen einschalten.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Keine Übersetzung passt zur Suche.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Den Verlauf der Übersetzungen löschen?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Alle aufbewahrten Übersetzungen werden von diesem Computer gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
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
        <translation>Das Tastenkürzel %1 konnte nicht belegt werden — ein anderes Programm verwendet es bereits. Wählen Sie in den Einstellungen ein anderes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Das Tastenkürzel %1 konnte nicht belegt werden — keine Taste dieser Tastaturbelegung erzeugt es. Wählen Sie in den Einstellungen ein anderes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Das Tastenkürzel %1 konnte nicht belegt werden — dieser Tastatur fehlt die Taste für eine seiner Zusatztasten. Wählen Sie in den Einstellungen ein anderes.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Das Tastenkürzel %1 konnte nicht belegt werden — die Arbeitsumgebung hat es nicht angenommen. Der Eintrag „Auswahl übersetzen“ im Menü funktioniert weiterhin.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Diese Arbeitsumgebung gibt Programmen keine globalen Tastenkürzel. Legen Sie in ihren Tastatureinstellungen ein Tastenkürzel für „parlivo --translate“ an.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Das Tastenkürzel %1 konnte nicht belegt werden.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Kopiert die Auswahl, um sie zu übersetzen, und fügt die Übersetzung ein</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Bildschirmbereich übersetzen</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>Num Bild auf</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Num Bild ab</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>S-Abf</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>Schlüsselbund gesperrt</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher kann der DeepL-API-Schlüssel nicht gelesen werden. Entsperren Sie ihn in dem Fenster, das Ihre Arbeitsumgebung anzeigt, und drücken Sie dann das Tastenkürzel erneut.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Schlüsselbund antwortet nicht</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>Der Schlüsselbund hat nicht geantwortet, daher konnte der DeepL-API-Schlüssel nicht gelesen werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopiert Ihre Auswahl, indem es für Sie Strg+C drückt, und fügt die Übersetzung mit Strg+V ein. Dieser X-Server lässt Parlivo keine Tastendrücke senden (die Erweiterung XTEST fehlt).

Verwenden Sie einen X-Server mit der Erweiterung XTEST: Arbeitsumgebungen haben sie eingeschaltet, solange sie niemand abgeschaltet hat. Nichts, was Sie tippen, wird aufgezeichnet; nur der markierte Text geht an DeepL, wenn Sie das Tastenkürzel drücken.

Sobald der X-Server sie anbietet, klicken Sie auf „Neu starten“ — Parlivo prüft beim Start, ob sie da ist.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Willkommen bei Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Parlivo erlauben, Tastendrücke zu senden</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopiert Ihre Auswahl, indem es für Sie Strg+C drückt, und fügt die Übersetzung mit Strg+V ein. KDE lässt Parlivo nur dann Tasten drücken und Fenster sehen, wenn seine Desktop-Datei installiert ist.

Installieren Sie das Paket von Parlivo, oder legen Sie com.tavrinor.Parlivo.desktop, mit dem vollständigen Pfad des Programms parlivo in Exec=, in ~/.local/share/applications ab. Nichts, was Sie tippen, wird aufgezeichnet; nur der markierte Text geht an DeepL, wenn Sie das Tastenkürzel drücken.

Sobald die Desktop-Datei installiert ist, klicken Sie auf „Neu starten“ — Parlivo prüft beim Start, ob sie da ist.</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Die Erlaubnis, Tastendrücke zu senden, damit das Programm Ihre Auswahl kopieren kann (unter KDE erteilt sie die installierte Desktop-Datei von Parlivo).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Die Erlaubnis, Tastendrücke zu senden, damit das Programm Ihre Auswahl kopieren kann (sway und andere wlroots-Arbeitsumgebungen erteilen sie, ohne zu fragen).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Die Erlaubnis, Tastendrücke zu senden, damit das Programm Ihre Auswahl kopieren kann (eine X11-Arbeitsumgebung erteilt sie, ohne zu fragen).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Markieren Sie Text in einem beliebigen Programm und drücken Sie %1. Eine Karte zeigt die Übersetzung, bereit zum Kopieren oder zum Einfügen an Stelle des Originals.

Zwei Dinge sind einzurichten:
1. Ein DeepL-API-Schlüssel (der kostenlose Tarif umfasst 500.000 Zeichen im Monat — die Einstellungen zeigen, wie viele Ihnen noch bleiben).
2. %2

Parlivo wohnt im Infobereich der Leiste (das Sprechblasen-Symbol).

Parlivo ist kostenlos und kommt von Tavrinor. Wenn es Ihnen hilft, spendieren Sie uns bitte einen Kaffee — das hält es auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Zum Kopieren ist nichts zu erlauben: Diese Arbeitsumgebung lässt kein Programm Tastendrücke senden, deshalb liest das Fenster von Parlivo Ihre Auswahl stattdessen (Auswahl ersetzen bleibt aus).</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Kein Text markiert.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The header&apos;s source language when DeepL did not say which one it found, as in &quot;Auto → English&quot;.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>Das Programm, dem die Zwischenablage gehört, antwortet zu langsam, um sie vollständig zu lesen. Es wurde nichts kopiert, und Ihre Zwischenablage ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;parlivo --help&apos;.</source>
        <translation>„parlivo --help“ zeigt, was möglich ist.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest läuft nur für sich allein</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>nur ein Befehl auf einmal</translation>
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
        <translation>Aufruf: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Übersetzt den Text, den Sie in einem beliebigen Programm markieren, mit einem einzigen
Tastenkürzel. Wohnt im Infobereich der Leiste.

  --translate  das laufende Parlivo übersetzt die aktuelle Auswahl, wie sein Tastenkürzel
               es tut (läuft keines, wird zuerst eines gestartet). Legen Sie diesen Befehl
               in den Einstellungen der Arbeitsumgebung auf ein Tastenkürzel, wo Parlivos
               eigenes nicht funktioniert.
  --text [TEXT]
               das laufende Parlivo zeigt seine Karte mit einem Feld zum Eintippen, das
               TEXT enthält und ihn übersetzt, wenn er angegeben ist
  --area       das laufende Parlivo dunkelt den Bildschirm ab: Ziehen Sie über einen
               Bereich, und der darin gelesene Text wird übersetzt (Esc bricht ab)
  --settings   das laufende Parlivo öffnet seine Einstellungen (läuft keines, wird zuerst
               eines gestartet)
  --last       das laufende Parlivo zeigt seine letzte Übersetzung noch einmal, auf einer
               Karte am Mauszeiger
  --history    das laufende Parlivo öffnet den Verlauf seiner Übersetzungen
  --selftest   liest den Text des ersten laufenden Texteditors und schreibt das Ergebnis
               in selftest.txt im temporären Verzeichnis
  --help       zeigt diesen Text
  --version    zeigt die Version

Wird parlivo gestartet, während schon ein Parlivo läuft, öffnet es dessen Einstellungen
und endet.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>ein anderes Programm hält den Namen von Parlivo auf dem Sitzungsbus und antwortet nicht wie Parlivo; dieses Parlivo startet eigenständig und nimmt keine Befehle von anderen Starts an</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Parlivo Settings</source>
        <translation>Parlivo-Einstellungen</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Kostenlose Schlüssel enden auf :fx. Einen erhalten Sie unter %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Kostenlosen Schlüssel holen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>DeepL-API-Schlüssel:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Verbrauch in diesem Monat:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Anklicken, dann die Tasten drücken. Mit Strg, Alt oder Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Meine Sprache:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Meine Sprache übersetzen in:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>DeepL-API-Schlüssel</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Schlüsselbund wird gelesen…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Gespeicherter Schlüssel bleibt; zum Ersetzen eintippen</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>DeepL-API-Schlüssel hier einfügen</translation>
    </message>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>In sway über dessen IPC gebunden, solange Parlivo läuft.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>In den globalen Tastenkürzeln von KDE eingetragen.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Diese Arbeitsumgebung gibt Programmen keine globalen Tastenkürzel. Legen Sie
in ihren Tastatureinstellungen ein Tastenkürzel für „parlivo --translate“ an.</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Verlauf der Übersetzungen aufbewahren</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Aufbewahrte Übersetzungen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Aufbewahrte Übersetzungen:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formell (Sie)</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Informell (du)</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Anrede:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Tastenkürzel für Bildschirmbereich:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Tastenkürzel drücken…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — übersetzt markierten Text</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Auswahl übersetzen (%1)</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Einen Kaffee spendieren…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Weitere kostenlose Programme von Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Über Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Meine Sprache: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Übersetzen in: %1</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Letzte Übersetzung zeigen</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf…</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Text übersetzen…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Bildschirmbereich übersetzen…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Auswahl wird gelesen…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>%1 von %2 Zeichen übrig</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Mit einem Schlüssel sehen Sie Ihr Kontingent</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL hat diesen Schlüssel nicht angenommen</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>DeepL ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>Der Schlüssel enthält einen Zeilenumbruch oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Der Schlüssel ließ sich nicht im Schlüsselbund speichern</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>Der Schlüsselbund hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>Der Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>Der Schlüsselbund ist gesperrt: Der Schlüssel wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL kann nicht in „%1“ übersetzen.</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL kann nicht in „%1“ übersetzen, wohl aber in %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>„%1“ ist keine Sprache, die DeepL kennt.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 braucht einen Sprachcode.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality braucht formal, informal oder default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>„%1“ ist keine Anrede; möglich sind formal, informal oder default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary braucht den Namen eines Glossars.</translation>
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
        <translation>Aufruf: parlivo-translate [OPTION]... [--] [WÖRTER]...
Übersetzt die Wörter, mit Leerzeichen verbunden, oder die Standardeingabe, wenn keine
angegeben sind, mit dem im Schlüsselbund gespeicherten DeepL-Schlüssel. Text in Ihrer
Sprache wird in die andere gewählte Sprache übersetzt, jeder andere Text in Ihre.

  --to CODE      in diese DeepL-Zielsprache übersetzen (EN-GB, DE, PT-BR, ...)
  --from CODE    der Text ist in dieser Sprache (EN, DE, ...)
      --formality formal|informal|default
                 die Anrede, wo die Zielsprache eine kennt („Sie“ oder „du“)
      --html     der Text ist HTML: seine Tags bleiben, das übersetzte HTML wird ausgegeben
      --glossary NAME  mit diesem Glossar Ihres DeepL-Kontos übersetzen
  -b, --brief    nur die Übersetzung ausgeben, ohne die Zeile mit den Sprachen
      --list-languages  die Codes ausgeben, die --to annimmt, jeweils mit dem Namen der Sprache
      --list-glossaries  Ihre Glossare ausgeben: Name, Sprachen und Einträge
  -h, --help     diese Hilfe ausgeben
      --version  die Version ausgeben
  --             was folgt, sind Wörter, auch wenn sie mit „-“ beginnen

Rückgabewert: 0 übersetzt, 1 nicht übersetzt (der Grund steht auf der Standardfehlerausgabe),
2 eine falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>In Ihrem DeepL-Konto gibt es kein Glossar „%1“.</translation>
    </message>
</context>
</TS>
