<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Vertaalt de tekst die u in een willekeurig programma selecteert, met één sneltoets.
%1

Vertalingen door DeepL, met uw eigen API-sleutel.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Over Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Vrije software onder de MIT-licentie.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Deze desktop heeft geen systeemvak, dus het pictogram van Parlivo en het menu ervan kunnen niet worden getoond. Voeg een systeemvak (meldingsgebied) aan uw paneel toe: het pictogram verschijnt daar, en Instellingen… staat in het menu ervan.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Geen tekst gevonden in het gebied.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Tekst op het scherm kan niet worden gelezen: er zijn geen taalgegevens voor tekstherkenning geïnstalleerd. Installeer %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>Het lezen van het gebied duurde langer dan 5 seconden en is gestopt. Probeer een kleiner gebied.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>De tekst in het gebied kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Deze desktop geeft Parlivo geen beeld van het scherm, dus er kan geen gebied van worden gelezen.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Voor sommige van uw talen ontbreken gegevens voor tekstherkenning, dus de tekst kan verkeerd gelezen zijn: installeer %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Vervangen werkt zodra het desktopbestand van Parlivo is geïnstalleerd</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Deze desktop laat Parlivo niet in andere programma&apos;s typen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Vertaling</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Oorspronkelijke tekst</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Kopiëren  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Selectie vervangen  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Selectie vervangen</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Vertalen naar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Tekst typen of bewerken (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Kaart open en verplaatsbaar houden (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Te vertalen tekst</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Typ of plak de te vertalen tekst</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle talen</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Niet geplakt</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Er is niets geplakt: het venster waar de tekst vandaan kwam is weg of heeft het toetsenbord verloren. De vertaling staat op het klembord.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Verzoek geannuleerd</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Niet-ondersteunde verzoekmethode ‘%1’</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>Het verzoek is niet verzonden: een header bevat een regeleinde of een ander teken dat headers niet kunnen bevatten</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>Het antwoord was groter dan %1 MB en is niet tot het einde gelezen</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Time-out: %1 milliseconden geen gegevens, %2 bytes ontvangen</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Time-out: niet klaar na %1 milliseconden, %2 bytes ontvangen</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Ongeldig antwoord van DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Uw DeepL-API-sleutel bevat een regeleinde of een ander onzichtbaar stuurteken. Plak hem opnieuw in Parlivo → Instellingen…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL heeft niet binnen %1 seconden geantwoord. Controleer de verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL was niet binnen %1 seconden klaar met antwoorden. Controleer de verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>De server van DeepL weigerde de verbinding. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>De server van DeepL is niet gevonden. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>De server van DeepL is van hieruit niet bereikbaar. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Maandelijks DeepL-tegoed is op.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL heeft de API-sleutel geweigerd.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>DeepL-fout (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Uw sleutelbos is vergrendeld, dus de DeepL-API-sleutel kan niet worden gelezen. Ontgrendel hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Voeg uw DeepL-API-sleutel toe in Parlivo → Instellingen…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>De vertaling is geannuleerd.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>De tekst is langer dan 1 MB, meer dan Parlivo in één keer vertaalt. Vertaal hem in kortere delen.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>De woordenlijst ‘%1’ bestaat niet meer bij DeepL en is verwijderd.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>De netwerkmodule van Parlivo kon niet worden geladen (het logboek zegt waarom)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>geen scherm om op te draaien: DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>kan de Wayland-diensten niet laden: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>kan geen verbinding maken met de Wayland-compositor ‘%1’</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>kan het X-scherm ‘%1’ niet openen</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Meer regels met fouten: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Woordenlijst toevoegen</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Woordenlijstbestanden (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Woordenlijst verwijderen</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>De woordenlijst ‘%1’ uit uw DeepL-account verwijderen?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Woordenlijsten</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Woordenlijsten:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Naam van de nieuwe woordenlijst</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nieuwe woordenlijst:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Toevoegen uit bestand…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Uw woordenlijsten worden gelezen…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Uw DeepL-account heeft nog geen woordenlijsten.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Woordenlijst %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Een woordenlijst gaat van de ene taal naar een andere.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>‘%1’ wordt toegevoegd…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>‘%1’ toegevoegd met %2 items.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>‘%1’ wordt verwijderd…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>‘%1’ verwijderd.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Regel %1: een term is leeg.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Regel %1: een term is langer dan 1024 bytes.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Regel %1: een term bevat een tab, een regeleinde of een ander stuurteken.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Regel %1: een term begint of eindigt met een spatie.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Het bestand is groter dan 10 MB, de grens van DeepL voor een woordenlijst.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Regel %1: dit is geen UTF-8-tekst.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Regel %1: er staat geen tab tussen de twee termen.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Regel %1: meer dan één tab; een item bestaat uit twee termen.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Regel %1: een term tussen aanhalingstekens wordt niet gesloten zoals CSV dat wil.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Regel %1: %2 velden; een item bestaat uit twee termen, eventueel gevolgd door hun twee talen.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Regel %1: de talen %2 zijn niet die van de woordenlijst (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Regel %1: ‘%2’ staat al op regel %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Het bestand bevat geen items.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Laatste vertaling tonen</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Er is nog geen vertaling om te tonen.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>Een geschiedenis van vertalingen bijhouden staat uit, dus er is geen laatste vertaling om te tonen. U kunt het aanzetten in de instellingen.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, van: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Parlivo-geschiedenis</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Vertalingen en originelen doorzoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Vertalingen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Verwijdert de gekozen vertaling (Delete)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Kopieert de gekozen vertaling en sluit het venster (Enter)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Nog geen vertalingen. Elke vertaling die u maakt, wordt hier bewaard.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>Een geschiedenis van vertalingen bijhouden staat uit. U kunt het aanzetten in de instellingen.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Geen vertaling komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>De geschiedenis van vertalingen wissen?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Alle bewaarde vertalingen worden van deze computer verwijderd. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Kon %1 niet registreren — een ander programma gebruikt hem al. Kies een andere in Instellingen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Kon %1 niet registreren — geen toets van deze toetsenbordindeling typt hem. Kies een andere in Instellingen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Kon %1 niet registreren — dit toetsenbord heeft geen toets voor een van de modificatietoetsen. Kies een andere in Instellingen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Kon %1 niet registreren — de desktop heeft hem niet aangenomen. Het menu-item Vertalen werkt nog steeds.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Deze desktop biedt programma&apos;s geen globale sneltoets. Koppel ‘parlivo --translate’ aan een toets in de toetsenbordinstellingen van de desktop.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Kon %1 niet registreren.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Kopieert de selectie om die te vertalen en plakt de vertaling</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Selectie vertalen</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Schermgebied vertalen</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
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
        <translation>Num. Page Up</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Num. Page Down</translation>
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
        <translation>Sleutelbos vergrendeld</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Uw sleutelbos is vergrendeld, dus de DeepL-API-sleutel kan niet worden gelezen. Ontgrendel hem in het venster dat uw desktop toont en druk dan opnieuw op de sneltoets.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Sleutelbos antwoordt niet</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>De sleutelbos heeft niet geantwoord, dus de DeepL-API-sleutel kon niet worden gelezen. Probeer het zo meteen opnieuw.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Toestemming om toetsaanslagen te versturen, zodat het programma uw selectie kan kopiëren (onder KDE geeft het geïnstalleerde desktopbestand van Parlivo die).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Niets toe te staan voor kopiëren: deze desktop laat geen enkel programma toetsaanslagen versturen, dus het venster van Parlivo leest uw selectie in plaats daarvan (Vervangen blijft uit).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Toestemming om toetsaanslagen te versturen, zodat het programma uw selectie kan kopiëren (sway en andere wlroots-desktops geven die zonder te vragen).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Toestemming om toetsaanslagen te versturen, zodat het programma uw selectie kan kopiëren (een X11-desktop geeft die zonder te vragen).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Selecteer tekst in een willekeurig programma en druk op %1. Een kaart toont de vertaling, klaar om te kopiëren of over het origineel te plakken.

Twee dingen om in te stellen:
1. Een DeepL-API-sleutel (het gratis abonnement omvat 500.000 tekens per maand — Instellingen toont hoeveel u er nog hebt).
2. %2

Parlivo woont in het systeemvak (het tekstballonpictogram).

Het is gratis, van Tavrinor. Hebt u er iets aan, trakteer ons dan op een kop koffie — zo blijft het bijgewerkt.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopieert uw selectie door voor u op Ctrl+C te drukken en plakt de vertaling met Ctrl+V. KDE laat Parlivo alleen toetsen indrukken en vensters zien als het desktopbestand ervan is geïnstalleerd.

Installeer het pakket van Parlivo, of zet com.tavrinor.Parlivo.desktop, met Exec= als volledig pad van het programma parlivo, in ~/.local/share/applications. Niets van wat u typt wordt vastgelegd; alleen de geselecteerde tekst gaat naar DeepL wanneer u op de sneltoets drukt.

Klik zodra het desktopbestand is geïnstalleerd op ‘Herstarten’ — Parlivo controleert het bij het starten.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopieert uw selectie door voor u op Ctrl+C te drukken en plakt de vertaling met Ctrl+V. Deze X-server laat Parlivo geen toetsaanslagen versturen (de XTEST-uitbreiding ontbreekt).

Gebruik een X-server met de XTEST-uitbreiding: desktops hebben die aan, tenzij ze is uitgezet. Niets van wat u typt wordt vastgelegd; alleen de geselecteerde tekst gaat naar DeepL wanneer u op de sneltoets drukt.

Klik zodra de X-server die biedt op ‘Herstarten’ — Parlivo controleert het bij het starten.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Welkom bij Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Parlivo toestaan toetsaanslagen te versturen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Vertalen</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Geen tekst geselecteerd.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>Het programma dat het klembord bezit, is te traag om volledig te antwoorden. Er is niets gekopieerd en uw klembord is niet veranderd.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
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
        <translation>Probeer ‘parlivo --help’.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>onverwacht argument %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>één opdracht tegelijk</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest werkt alleen op zichzelf</translation>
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
        <translation>Gebruik: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Vertaalt de tekst die u in een willekeurig programma selecteert, met één sneltoets.
Woont in het systeemvak.

  --translate  de draaiende Parlivo vertaalt de huidige selectie, zoals zijn sneltoets
               (eerst wordt er een gestart als er geen draait). Koppel deze opdracht aan
               een sneltoets in de desktopinstellingen waar die van Parlivo niet werkt.
  --text [TEXT]
               de draaiende Parlivo toont zijn kaart met een veld om in te typen, met
               TEXT erin, en vertaalt die als hij gegeven is
  --area       de actieve Parlivo dimt het scherm: sleep over een gebied en de
               daarin gelezen tekst wordt vertaald (Esc annuleert)
  --settings   de draaiende Parlivo opent zijn instellingen (eerst wordt er een
               gestart als er geen draait)
  --last       de draaiende Parlivo toont zijn laatste vertaling opnieuw, op een kaart
               bij de aanwijzer
  --history    de draaiende Parlivo opent de geschiedenis van zijn vertalingen
  --selftest   neemt de tekst van de eerste geopende teksteditor over en schrijft de
               uitkomst naar selftest.txt in de tijdelijke map
  --help       toont deze tekst
  --version    toont de versie

Gestart terwijl een andere Parlivo draait, opent parlivo diens instellingen en stopt.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>een ander programma bezit de naam van Parlivo op de sessiebus en antwoordt niet als Parlivo; deze Parlivo start op zichzelf en neemt geen opdrachten van andere starts aan</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Gekoppeld in sway via zijn IPC zolang Parlivo draait.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Geregistreerd bij de globale sneltoetsen van KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Deze desktop biedt programma&apos;s geen globale sneltoets. Koppel
‘parlivo --translate’ aan een toets in de toetsenbordinstellingen van de desktop.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Parlivo-instellingen</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Gratis sleutels eindigen op :fx. Haal er een op %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Gratis sleutel halen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Een geschiedenis van vertalingen bijhouden</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Bewaarde vertalingen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>DeepL-API-sleutel:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Gebruik deze maand:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Sneltoets:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Klik en druk dan op de toetsen. Gebruik Ctrl, Alt of Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Mijn taal:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Mijn taal vertalen naar:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Bewaarde vertalingen:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>DeepL-API-sleutel</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Sleutelbos lezen…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Opgeslagen sleutel behouden; typ om hem te vervangen</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Plak uw DeepL-API-sleutel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formeel</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Informeel</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Aanspreekvorm:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Sneltoets voor schermgebied:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Typ een sneltoets…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — vertaler van selecties</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Selectie vertalen (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Laatste vertaling tonen</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Geschiedenis…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Openen bij aanmelden</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Trakteer me op koffie…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Meer gratis programma&apos;s van Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Over Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Mijn taal: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Vertalen naar: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Tekst vertalen…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Schermgebied vertalen…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Selectie lezen…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Vertalen…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Nog %1 van %2 tekens over</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Voeg een sleutel toe om uw tegoed te zien</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL heeft deze sleutel niet geaccepteerd</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Kon DeepL niet bereiken</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>De sleutel bevat een regeleinde of een stuurteken</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Kon de sleutel niet in de sleutelbos opslaan</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>De sleutelbos heeft niet geantwoord</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>De sleutelbos is vergrendeld</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>De sleutelbos is vergrendeld: de sleutel is niet opgeslagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Kon de instellingen niet opslaan: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>%1 kan niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL kan niet naar ‘%1’ vertalen.</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL kan niet naar ‘%1’ vertalen; wel naar %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>‘%1’ is geen taal die DeepL kent.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>onbekende optie ‘%1’.</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 heeft een taalcode nodig.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality heeft formal, informal of default nodig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>‘%1’ is geen aanspreekvorm; gebruik formal, informal of default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary heeft de naam van een woordenlijst nodig.</translation>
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
        <translation>gebruik: parlivo-translate [OPTIE]... [--] [WOORDEN]...
Vertaalt de woorden, met spaties samengevoegd, of de standaardinvoer als er geen zijn,
met de DeepL-sleutel uit de sleutelbos. Tekst in uw taal gaat naar de andere gekozen
taal, alle andere tekst naar de uwe.

  --to CODE      naar deze DeepL-doeltaal vertalen (EN-GB, DE, PT-BR, ...)
  --from CODE    de tekst is in deze taal (EN, DE, ...)
      --formality formal|informal|default
                 de aanspreekvorm, waar de doeltaal er een heeft
      --html     de tekst is HTML: de tags blijven en de vertaalde HTML wordt getoond
      --glossary NAAM  vertalen met deze woordenlijst uit uw DeepL-account
  -b, --brief    alleen de vertaling tonen, zonder de regel met de talen
      --list-languages  de codes tonen die --to aanneemt, elk met de naam van zijn taal
      --list-glossaries  uw woordenlijsten tonen: naam, talen en items
  -h, --help     deze hulp tonen
      --version  de versie tonen
  --             wat volgt zijn woorden, ook als ze met ‘-’ beginnen

Afsluitstatus: 0 vertaald, 1 niet vertaald (de reden op standaardfout),
2 een onjuiste opdrachtregel.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Uw DeepL-account heeft geen woordenlijst ‘%1’.</translation>
    </message>
</context>
</TS>
