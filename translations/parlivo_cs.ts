<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Přeloží text, který označíte v libovolné aplikaci, jedinou klávesovou zkratkou.
%1

Překládá DeepL s vaším vlastním klíčem API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>O aplikaci Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Svobodný software pod licencí MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Toto pracovní prostředí nemá oznamovací oblast, a proto nelze zobrazit ikonu programu Parlivo ani jeho nabídku. Přidejte na panel oznamovací oblast: objeví se v ní ikona a v její nabídce najdete položku „Nastavení…“.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>V oblasti nebyl nalezen žádný text.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Text na obrazovce nelze přečíst: nejsou nainstalována žádná jazyková data pro rozpoznávání textu. Nainstalujte %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>Čtení oblasti trvalo déle než 5 sekund a bylo zastaveno. Zkuste menší oblast.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Text v oblasti se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Toto pracovní prostředí nedává programu Parlivo žádný obraz obrazovky, proto z ní nelze přečíst žádnou oblast.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Pro některé z vašich jazyků chybí data pro rozpoznávání textu, text proto může být přečten chybně: nainstalujte %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Translation</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Původní text</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Kopírovat  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Nahradit výběr  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Nahradit výběr</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Toto prostředí nedovolí programu Parlivo psát do jiných programů</translation>
    </message>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Nahradit výběr půjde po instalaci souboru .desktop programu Parlivo</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Přeložit do</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Upravit text</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Napsat nebo upravit text (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Připnout</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Nechat kartu otevřenou a přesouvatelnou (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Text k překladu</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Napište nebo vložte text k překladu</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Všechny jazyky</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Nevloženo</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Nic nebylo vloženo: okno, ze kterého text pochází, je zavřené nebo ztratilo klávesnici. Překlad je ve schránce.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Požadavek byl zrušen</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Nepodporovaná metoda požadavku „%1“</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>Požadavek nebyl odeslán: hlavička obsahuje konec řádku nebo jiný znak, který v hlavičkách nesmí být</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>Odpověď byla větší než %1&#xa0;MB a nebyla dočtena do konce</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Vypršel časový limit: po dobu %1&#xa0;ms se nepřenášela žádná data, přijato bajtů: %2</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Časový limit vypršel: po %1 milisekundách nedokončeno, přijato bajtů: %2</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Chybná odpověď od DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Váš klíč DeepL API obsahuje konec řádku nebo jiný neviditelný řídicí znak. Vložte ho znovu v Parlivo → Nastavení…</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Měsíční limit DeepL je vyčerpán.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL odmítl klíč API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Chyba DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Vaše klíčenka je zamčená, a proto nelze přečíst klíč DeepL API. Odemkněte ji a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Přidejte svůj klíč DeepL API v Parlivo → Nastavení…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL neodpověděl do %1 sekund. Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL nedokončil odpověď do %1 sekund. Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>Server DeepL odmítl spojení. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>Server DeepL se nepodařilo najít. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Odsud nevede žádná cesta k serveru DeepL. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>Překlad byl zrušen.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>Text je delší než 1 MB, víc, než Parlivo přeloží najednou. Přeložte ho po kratších částech.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>Glosář „%1“ už na DeepL neexistuje, a byl proto odebrán.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Síťový modul aplikace Parlivo nelze načíst (důvod je uveden v protokolu)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>nelze otevřít displej X „%1“</translation>
    </message>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>není k dispozici žádný displej: není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>nelze se připojit ke kompozitoru Waylandu „%1“</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>nelze načíst služby Waylandu: %1</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Další řádky s chybami: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Přidat glosář</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Soubory glosářů (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Smazat glosář</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Smazat glosář „%1“ z vašeho účtu DeepL?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Jazyky</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glosáře</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glosáře:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Název nového glosáře</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nový glosář:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Přidat ze souboru…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Načítají se vaše glosáře…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Ve vašem účtu DeepL zatím nejsou žádné glosáře.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glosář %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Glosář vede z jednoho jazyka do jiného.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Přidává se „%1“…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>Přidán „%1“ s %2 položkami.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Maže se „%1“…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>„%1“ smazán.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Řádek %1: výraz je prázdný.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Řádek %1: výraz je delší než 1024 bajtů.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Řádek %1: výraz obsahuje tabulátor, zalomení řádku nebo jiný řídicí znak.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Řádek %1: výraz začíná nebo končí mezerou.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Soubor je větší než 10 MB, což je limit DeepL pro glosář.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Řádek %1: toto není text v UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Řádek %1: mezi oběma výrazy chybí tabulátor.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Řádek %1: více než jeden tabulátor; položka má dva výrazy.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Řádek %1: výraz v uvozovkách není uzavřen tak, jak to CSV vyžaduje.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Řádek %1: %2 polí; položka má dva výrazy, případně následované jejich dvěma jazyky.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Řádek %1: jazyky %2 nejsou jazyky glosáře (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Řádek %1: „%2“ už je na řádku %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Soubor neobsahuje žádné položky.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Zobrazit poslední překlad</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Zatím není žádný překlad, který by šlo zobrazit.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>Historie překladů je vypnutá, takže žádný poslední překlad není. Zapnout ji můžete v nastavení.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, z: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Historie Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Hledat v překladech a originálech</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Překlady</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Odstraní vybraný překlad (Delete)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Zkopíruje vybraný překlad a zavře okno (Enter)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Zatím žádné překlady. Každý překlad, který uděláte, se uloží sem.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>Historie překladů je vypnutá. Zapnout ji můžete v nastavení.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Hledání neodpovídá žádný překlad.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Vymazat historii překladů?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Všechny uchované překlady budou z tohoto počítače smazány. Nelze to vrátit zpět.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Klávesovou zkratku %1 nelze zaregistrovat — už ji používá jiná aplikace. Zvolte jinou v Nastavení.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Klávesovou zkratku %1 nelze zaregistrovat — toto rozložení klávesnice nemá její klávesu. Zvolte jinou v Nastavení.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Klávesovou zkratku %1 nelze zaregistrovat — tato klávesnice nemá klávesu pro jeden z jejích modifikátorů. Zvolte jinou v Nastavení.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Klávesovou zkratku %1 nelze zaregistrovat — pracovní prostředí ji nepřijalo. Položka „Přeložit označený text“ v nabídce funguje dál.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Toto pracovní prostředí programům nedává globální klávesové zkratky. Přiřaďte příkazu „parlivo --translate“ klávesovou zkratku v nastavení klávesnice pracovního prostředí.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Klávesovou zkratku %1 nelze zaregistrovat.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Zkopíruje označený text k překladu a vloží překlad</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Přeložit označený text</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Přeložit oblast obrazovky</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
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
        <translation>KP Page Up</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>KP Page Down</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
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
        <translation>Klíčenka je zamčená</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Vaše klíčenka je zamčená, a proto nelze přečíst klíč DeepL API. Odemkněte ji v okně, které zobrazí pracovní prostředí, a pak znovu stiskněte klávesovou zkratku.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Klíčenka neodpovídá</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>Klíčenka neodpověděla, a proto se klíč DeepL API nepodařilo přečíst. Zkuste to za chvíli znovu.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo zkopíruje označený text tak, že za vás stiskne Ctrl+C, a překlad vloží pomocí Ctrl+V. Tento X server programu Parlivo nedovoluje posílat stisky kláves (chybí rozšíření XTEST).

Použijte X server s rozšířením XTEST: pracovní prostředí ho mají zapnuté, pokud ho někdo nevypnul. Nic z toho, co píšete, se nezaznamenává; DeepL dostane jen označený text, a to když stisknete klávesovou zkratku.

Až ho X server bude nabízet, klikněte na „Restartovat“ — Parlivo ho zjišťuje při spuštění.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Vítá vás Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Povolit programu Parlivo posílat stisky kláves</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo zkopíruje označený text tak, že za vás stiskne Ctrl+C, a překlad vloží pomocí Ctrl+V. KDE dovolí programu Parlivo stiskat klávesy a vidět okna, jen když je nainstalovaný jeho soubor .desktop.

Nainstalujte balíček Parlivo, nebo do ~/.local/share/applications uložte soubor com.tavrinor.Parlivo.desktop, v němž Exec= uvádí úplnou cestu k programu parlivo. Nic z toho, co píšete, se nezaznamenává; DeepL dostane jen označený text, a to když stisknete klávesovou zkratku.

Až bude soubor .desktop nainstalovaný, klikněte na „Restartovat“ — Parlivo ho hledá při spuštění.</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Oprávnění posílat stisky kláves, aby aplikace mohla zkopírovat označený text (v KDE ho dává nainstalovaný soubor .desktop programu Parlivo).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Oprávnění posílat stisky kláves, aby aplikace mohla zkopírovat označený text (sway a další pracovní prostředí postavená na wlroots ho dávají bez ptaní).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Oprávnění posílat stisky kláves, aby aplikace mohla zkopírovat označený text (pracovní prostředí na X11 ho dává bez ptaní).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Označte text v libovolné aplikaci a stiskněte %1. Zobrazí se karta s překladem, který můžete zkopírovat nebo jím nahradit původní text.

Nastavit je potřeba dvě věci:
1. Klíč DeepL API (bezplatný tarif pokrývá 500&#xa0;000 znaků měsíčně — v Nastavení uvidíte, kolik vám jich zbývá).
2. %2

Parlivo najdete v oznamovací oblasti (ikona s bublinou).

Parlivo od Tavrinoru je zdarma. Pokud vám pomáhá, kupte nám prosím kávu — díky tomu ho můžeme dál udržovat.</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Pro kopírování není třeba nic povolovat: toto pracovní prostředí nedovolí žádnému programu posílat stisky kláves, a tak označený text čte přímo okno aplikace Parlivo (tlačítko „Nahradit výběr“ zůstane vypnuté).</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Není označen žádný text.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The header&apos;s source language when DeepL did not say which one it found, as in &quot;Auto → English&quot;.</extracomment>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>Aplikace, které patří obsah schránky, odpovídá příliš pomalu, aby se dala přečíst celá. Nic se nezkopírovalo a vaše schránka zůstala beze změny.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;parlivo --help&apos;.</source>
        <translation>Zkuste „parlivo --help“.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámý přepínač %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nečekaný argument %1</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>přepínač --selftest se používá samostatně</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>jen jeden příkaz najednou</translation>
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
        <translation>Použití: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Přeloží text, který označíte v libovolném programu, jedinou klávesovou zkratkou.
Běží v oznamovací oblasti.

  --translate  spuštěné Parlivo přeloží právě označený text stejně jako jeho
               klávesová zkratka (když žádné neběží, nejdřív se spustí). Kde
               zkratka Parlivo fungovat nemůže, přiřaďte tento příkaz klávesové
               zkratce ve vlastním nastavení pracovního prostředí.
  --text [TEXT]
               spuštěné Parlivo ukáže svou kartu s polem pro psaní, v němž je
               TEXT, a když je zadán, přeloží ho
  --area       běžící Parlivo ztmaví obrazovku: přetáhněte myší přes oblast a text
               v ní přečtený se přeloží (Esc zruší)
  --settings   spuštěné Parlivo otevře své nastavení (když žádné neběží, nejdřív
               se spustí)
  --last       spuštěné Parlivo znovu ukáže svůj poslední překlad na kartě
               u ukazatele myši
  --history    spuštěné Parlivo otevře historii svých překladů
  --selftest   zachytí text prvního spuštěného textového editoru a výsledek zapíše
               do souboru selftest.txt v dočasném adresáři
  --help       zobrazí tuto nápovědu
  --version    zobrazí verzi

Když už jiné Parlivo běží, parlivo otevře jeho nastavení a skončí.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>jiný program drží jméno Parlivo na sběrnici sezení a neodpovídá jako Parlivo; toto Parlivo se spustí samostatně a nepřijímá příkazy od dalších spuštění</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Parlivo Settings</source>
        <translation>Nastavení Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Bezplatný klíč končí na :fx. Získáte ho na %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Získat bezplatný klíč…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Klíč DeepL API:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Využití za tento měsíc:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Klávesová zkratka:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Klikněte a stiskněte klávesy, včetně Ctrl, Alt nebo Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Můj jazyk:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Překládat ho do jazyka:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Klíč DeepL API</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Čtení klíčenky…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Uložený klíč zůstává; psaním ho nahradíte</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Vložte svůj klíč DeepL API</translation>
    </message>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Ve sway přiřazena přes jeho IPC, dokud Parlivo běží.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Zaregistrována v globálních klávesových zkratkách KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Toto prostředí programům nedává globální klávesové zkratky.
Přiřaďte příkazu „parlivo --translate“ klávesu v nastavení klávesnice.</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Uchovávat historii překladů</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Uchovávané překlady</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Uchovávané překlady:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Vykání</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Tykání</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Oslovení:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Klávesová zkratka pro oblast obrazovky:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Stiskněte zkratku…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — překladač označeného textu</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Přeložit označený text (%1)</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Kupte nám kávu…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Další bezplatné aplikace od Tavrinoru…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>O aplikaci Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Můj jazyk: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Překládat do jazyka: %1</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Zobrazit poslední překlad</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historie…</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Přeložit text…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Přeložit oblast obrazovky…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Čtení označeného textu…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Překládá se…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Zbývá %1 z %2 znaků</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Přidejte klíč a uvidíte svůj limit</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Zjišťování…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL tento klíč nepřijal</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Nelze se spojit s DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>Klíč obsahuje konec řádku nebo řídicí znak</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Klíč nelze uložit do klíčenky</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>Klíčenka neodpověděla</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>Klíčenka je zamčená</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>Klíčenka je zamčená: klíč nebyl uložen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Nastavení se nepodařilo uložit: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>do %1 nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL neumí překládat do „%1“.</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL neumí překládat do „%1“, umí do %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>„%1“ není jazyk, který DeepL zná.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>neznámý přepínač „%1“.</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 vyžaduje kód jazyka.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality potřebuje formal, informal nebo default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>„%1“ není oslovení; použijte formal, informal nebo default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary potřebuje název glosáře.</translation>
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
        <translation>použití: parlivo-translate [PŘEPÍNAČ]... [--] [SLOVA]...
Přeloží slova spojená mezerami, a když žádná nejsou, standardní vstup, s klíčem
DeepL uloženým v klíčence. Text ve vašem jazyce přeloží do druhého jazyka, který
jste zvolili, jakýkoli jiný text do vašeho.

  --to KÓD       přeložit do tohoto cílového jazyka DeepL (EN-GB, DE, PT-BR, ...)
  --from KÓD     text je v tomto jazyce (EN, DE, ...)
      --formality formal|informal|default
                 oslovení, kde ho cílový jazyk rozlišuje (vykání, nebo tykání)
      --html     text je HTML: jeho značky zůstanou a vypíše se přeložené HTML
      --glossary NÁZEV  přeložit s tímto glosářem vašeho účtu DeepL
  -b, --brief    vypsat jen překlad, bez řádku s jazyky
      --list-languages  vypsat kódy, které přijímá --to, každý s názvem jazyka
      --list-glossaries  vypsat vaše glosáře: název, jazyky a počet položek
  -h, --help     vypsat tuto nápovědu
      --version  vypsat verzi
  --             co následuje, jsou slova, i když začínají „-“

Návratový kód: 0 přeloženo, 1 nepřeloženo (důvod je na standardním chybovém
výstupu), 2 chybný příkazový řádek.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Ve vašem účtu DeepL není žádný glosář „%1“.</translation>
    </message>
</context>
</TS>
