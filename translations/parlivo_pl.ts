<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Tłumaczy tekst zaznaczony w dowolnym programie jednym skrótem.
%1

Tłumaczenia DeepL, z użyciem własnego klucza API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>O programie Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Wolne oprogramowanie na licencji MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>To środowisko nie ma zasobnika systemowego, więc ikona Parlivo i jej menu nie mogą się pojawić. Dodaj do panelu zasobnik systemowy (obszar powiadomień): ikona pojawi się w nim, a Ustawienia… znajdziesz w jej menu.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Nie znaleziono tekstu w obszarze.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Nie można odczytać tekstu na ekranie: nie zainstalowano danych językowych do rozpoznawania tekstu. Zainstaluj %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>Odczyt obszaru trwał dłużej niż 5 sekund i został przerwany. Spróbuj mniejszego obszaru.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Nie udało się odczytać tekstu w obszarze.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>To środowisko pulpitu nie udostępnia programowi Parlivo obrazu ekranu, więc nie można odczytać żadnego jego obszaru.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Dla niektórych twoich języków brak danych do rozpoznawania tekstu, więc tekst może zostać odczytany błędnie: zainstaluj %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Zastąp działa po zainstalowaniu pliku desktop Parlivo</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>To środowisko nie pozwala Parlivo pisać w innych programach</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Tekst oryginalny</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Kopiuj  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Zastąp zaznaczenie  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Zastąp zaznaczenie</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Przetłumacz na</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Wpisz lub popraw tekst (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Zostaw kartę otwartą i ruchomą (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Tekst do przetłumaczenia</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Wpisz lub wklej tekst do przetłumaczenia</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Wszystkie języki</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Nie wklejono</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Nic nie wklejono: okno, z którego pochodził tekst, zniknęło lub utraciło klawiaturę. Tłumaczenie jest w schowku.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Żądanie anulowane</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Nieobsługiwana metoda żądania „%1”</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>Żądanie nie zostało wysłane: nagłówek zawiera znak końca wiersza lub inny znak, którego nagłówki nie mogą przenosić</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>Odpowiedź przekraczała %1 MB i nie została odczytana do końca</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Przekroczono czas: brak danych przez %1 milisekund, odebrano bajtów: %2</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Przekroczono czas: nie zakończono po %1 milisekundach, odebrano bajtów: %2</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Nieprawidłowa odpowiedź DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Klucz API DeepL zawiera znak końca wiersza lub inny niewidoczny znak sterujący. Wklej go ponownie w Parlivo → Ustawienia…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL nie odpowiedział w ciągu %1 sekund. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL nie skończył odpowiadać w ciągu %1 sekund. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>Serwer DeepL odrzucił połączenie. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>Nie znaleziono serwera DeepL. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Stąd nie ma drogi do serwera DeepL. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Miesięczny limit DeepL został wyczerpany.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL odrzucił klucz API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Błąd DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Pęk kluczy jest zablokowany, więc nie można odczytać klucza API DeepL. Odblokuj go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Dodaj klucz API DeepL w Parlivo → Ustawienia…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>Tłumaczenie zostało anulowane.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>Tekst jest dłuższy niż 1 MB, czyli więcej, niż Parlivo tłumaczy naraz. Przetłumacz go w krótszych częściach.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>Glosariusz „%1” już nie istnieje w DeepL i został usunięty.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Nie można wczytać modułu sieciowego Parlivo (dziennik podaje przyczynę)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>brak ekranu do działania: nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>nie można wczytać usług Wayland: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>nie można połączyć się z kompozytorem Wayland „%1”</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>nie można otworzyć ekranu X „%1”</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Kolejne wiersze z błędami: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Dodaj glosariusz</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Pliki glosariuszy (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Usuń glosariusz</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Usunąć glosariusz „%1” z Twojego konta DeepL?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glosariusze</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glosariusze:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Nazwa nowego glosariusza</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nowy glosariusz:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Dodaj z pliku…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Wczytywanie glosariuszy…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Na Twoim koncie DeepL nie ma jeszcze glosariuszy.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glosariusz %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Glosariusz prowadzi z jednego języka na inny.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Dodawanie „%1”…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>Dodano „%1” (wpisy: %2).</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Usuwanie „%1”…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Usunięto „%1”.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Wiersz %1: termin jest pusty.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Wiersz %1: termin jest dłuższy niż 1024 bajty.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Wiersz %1: termin zawiera tabulator, podział wiersza lub inny znak sterujący.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Wiersz %1: termin zaczyna się lub kończy spacją.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Plik jest większy niż 10 MB, limit DeepL dla glosariusza.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Wiersz %1: to nie jest tekst UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Wiersz %1: między terminami brak tabulatora.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Wiersz %1: więcej niż jeden tabulator; wpis to dwa terminy.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Wiersz %1: termin w cudzysłowie nie jest zamknięty tak, jak wymaga CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Wiersz %1: pól: %2; wpis to dwa terminy, opcjonalnie z ich dwoma językami.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Wiersz %1: języki %2 nie są językami glosariusza (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Wiersz %1: „%2” jest już w wierszu %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Plik nie zawiera wpisów.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Pokaż ostatnie tłumaczenie</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Nie ma jeszcze żadnego tłumaczenia do pokazania.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>Historia tłumaczeń jest wyłączona, więc nie ma ostatniego tłumaczenia do pokazania. Możesz ją włączyć w ustawieniach.</translation>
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
        <translation>Historia Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Szukaj w tłumaczeniach i oryginałach</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Tłumaczenia</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Usuwa wybrane tłumaczenie (Delete)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Kopiuje wybrane tłumaczenie i zamyka okno (Enter)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Nie ma jeszcze tłumaczeń. Każde wykonane tłumaczenie jest tu zachowywane.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>Historia tłumaczeń jest wyłączona. Możesz ją włączyć w ustawieniach.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Żadne tłumaczenie nie pasuje do wyszukiwania.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Wyczyścić historię tłumaczeń?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Wszystkie zachowane tłumaczenia zostaną usunięte z tego komputera. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Nie można zarejestrować %1 — używa go już inny program. Wybierz inny w Ustawieniach.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Nie można zarejestrować %1 — żaden klawisz tego układu klawiatury go nie wpisuje. Wybierz inny w Ustawieniach.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Nie można zarejestrować %1 — ta klawiatura nie ma klawisza dla jednego z jego modyfikatorów. Wybierz inny w Ustawieniach.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Nie można zarejestrować %1 — środowisko go nie przyjęło. Pozycja Tłumacz w menu nadal działa.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>To środowisko nie udostępnia programom skrótów globalnych. Przypisz „parlivo --translate” do klawisza w ustawieniach klawiatury środowiska.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Nie można zarejestrować %1.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Kopiuje zaznaczenie, aby je przetłumaczyć, i wkleja tłumaczenie</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Przetłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Przetłumacz obszar ekranu</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Pęk kluczy zablokowany</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Pęk kluczy jest zablokowany, więc nie można odczytać klucza API DeepL. Odblokuj go w oknie wyświetlonym przez środowisko, a potem ponownie naciśnij skrót.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Pęk kluczy nie odpowiada</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>Pęk kluczy nie odpowiedział, więc nie można było odczytać klucza API DeepL. Spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Zezwolenie na wysyłanie naciśnięć klawiszy, aby program mógł skopiować zaznaczenie (w KDE daje je zainstalowany plik desktop Parlivo).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Nie trzeba niczego zezwalać do kopiowania: to środowisko nie pozwala żadnemu programowi wysyłać naciśnięć klawiszy, więc zaznaczenie odczytuje zamiast tego okno Parlivo (Zastąp pozostaje wyłączone).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Zezwolenie na wysyłanie naciśnięć klawiszy, aby program mógł skopiować zaznaczenie (sway i inne środowiska wlroots dają je bez pytania).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Zezwolenie na wysyłanie naciśnięć klawiszy, aby program mógł skopiować zaznaczenie (środowisko X11 daje je bez pytania).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Zaznacz tekst w dowolnym programie i naciśnij %1. Karta pokaże tłumaczenie, gotowe do skopiowania lub wklejenia w miejsce oryginału.

Dwie rzeczy do skonfigurowania:
1. Klucz API DeepL (bezpłatny plan obejmuje 500&#xa0;000 znaków miesięcznie — Ustawienia pokazują, ile jeszcze zostało).
2. %2

Parlivo mieszka w zasobniku systemowym (ikona dymka).

Jest bezpłatny, od Tavrinor. Jeśli ci pomaga, postaw nam kawę — to dzięki temu jest aktualizowany.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopiuje zaznaczenie, naciskając za ciebie Ctrl+C, i wkleja tłumaczenie za pomocą Ctrl+V. KDE pozwala Parlivo naciskać klawisze i widzieć okna tylko wtedy, gdy jego plik desktop jest zainstalowany.

Zainstaluj pakiet Parlivo albo umieść com.tavrinor.Parlivo.desktop, z Exec= podającym pełną ścieżkę programu parlivo, w ~/.local/share/applications. Nic z tego, co piszesz, nie jest zapisywane; do DeepL trafia tylko zaznaczony tekst, gdy naciśniesz skrót.

Po zainstalowaniu pliku desktop kliknij „Uruchom ponownie” — Parlivo sprawdza to przy starcie.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo kopiuje zaznaczenie, naciskając za ciebie Ctrl+C, i wkleja tłumaczenie za pomocą Ctrl+V. Ten serwer X nie pozwala Parlivo wysyłać naciśnięć klawiszy (brak rozszerzenia XTEST).

Użyj serwera X z rozszerzeniem XTEST: środowiska mają je włączone, chyba że zostało wyłączone. Nic z tego, co piszesz, nie jest zapisywane; do DeepL trafia tylko zaznaczony tekst, gdy naciśniesz skrót.

Gdy serwer X je udostępni, kliknij „Uruchom ponownie” — Parlivo sprawdza to przy starcie.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Witamy w Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Zezwól Parlivo na wysyłanie naciśnięć klawiszy</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Przetłumacz</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Nie zaznaczono tekstu.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>Program, do którego należy schowek, odpowiada zbyt wolno, by odpowiedzieć w całości. Nic nie skopiowano, a schowek nie został zmieniony.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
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
        <translation>Spróbuj „parlivo --help”.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>jedno polecenie naraz</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest działa tylko samodzielnie</translation>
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
        <translation>Użycie: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Tłumaczy tekst zaznaczony w dowolnym programie jednym skrótem. Działa w zasobniku
systemowym.

  --translate  działający Parlivo tłumaczy bieżące zaznaczenie, jak jego skrót
               (najpierw uruchamiany jest nowy, jeśli żaden nie działa). Przypisz to
               polecenie do skrótu w ustawieniach środowiska, gdzie skrót Parlivo nie działa.
  --text [TEXT]
               działający Parlivo pokazuje swoją kartę z polem do wpisywania, w którym
               jest TEXT, i tłumaczy go, jeśli został podany
  --area       działający Parlivo przyciemnia ekran: przeciągnij po obszarze, a
               odczytany w nim tekst zostanie przetłumaczony (Esc anuluje)
  --settings   działający Parlivo otwiera swoje ustawienia (najpierw uruchamiany jest
               nowy, jeśli żaden nie działa)
  --last       działający Parlivo ponownie pokazuje ostatnie tłumaczenie na karcie przy
               wskaźniku
  --history    działający Parlivo otwiera historię swoich tłumaczeń
  --selftest   przechwytuje tekst pierwszego uruchomionego edytora tekstu i zapisuje
               wynik w selftest.txt w katalogu tymczasowym
  --help       wyświetla ten tekst
  --version    wyświetla wersję

Uruchomiony, gdy działa już inny Parlivo, parlivo otwiera jego ustawienia i kończy działanie.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>inny program zajmuje nazwę Parlivo na magistrali sesji i nie odpowiada jak Parlivo; ten Parlivo uruchamia się samodzielnie i nie przyjmuje poleceń od innych uruchomień</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Przypisany w sway przez jego IPC, dopóki działa Parlivo.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Zarejestrowany w globalnych skrótach KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>To środowisko nie udostępnia programom skrótów globalnych. Przypisz
„parlivo --translate” do klawisza w ustawieniach klawiatury środowiska.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Ustawienia Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Bezpłatne klucze kończą się na :fx. Zdobądź klucz na %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Zdobądź bezpłatny klucz…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Zachowuj historię tłumaczeń</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Zachowane tłumaczenia</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Klucz API DeepL:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Użycie w tym miesiącu:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Kliknij, a potem naciśnij klawisze. Użyj Ctrl, Alt lub Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Mój język:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Tłumacz mój język na:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Zachowane tłumaczenia:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Klucz API DeepL</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Odczytywanie pęku kluczy…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Zachowano zapisany klucz; wpisz, aby go zastąpić</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Wklej klucz API DeepL</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formalna</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Nieformalna</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Forma zwracania się:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Skrót dla obszaru ekranu:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Wpisz skrót…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — tłumacz zaznaczenia</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Przetłumacz zaznaczenie (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Pokaż ostatnie tłumaczenie</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historia…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Postaw mi kawę…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Więcej bezpłatnych programów od Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>O programie Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Mój język: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Tłumacz na: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Przetłumacz tekst…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Przetłumacz obszar ekranu…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Odczytywanie zaznaczenia…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Pozostało znaków: %1 z %2</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Dodaj klucz, aby zobaczyć swój limit</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL nie przyjął tego klucza</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Nie można połączyć się z DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>Klucz zawiera znak końca wiersza lub znak sterujący</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Nie można zapisać klucza w pęku kluczy</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>Pęk kluczy nie odpowiedział</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>Pęk kluczy jest zablokowany</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>Pęk kluczy jest zablokowany: klucza nie zapisano</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Nie można zapisać ustawień: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL nie może tłumaczyć na „%1”.</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL nie może tłumaczyć na „%1”; może na %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>„%1” nie jest językiem znanym DeepL.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 wymaga kodu języka.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality wymaga wartości formal, informal lub default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>„%1” nie jest formą zwracania się; użyj formal, informal lub default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary wymaga nazwy glosariusza.</translation>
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
        <translation>użycie: parlivo-translate [OPCJA]... [--] [SŁOWA]...
Tłumaczy słowa połączone spacjami albo standardowe wejście, jeśli ich nie ma, za
pomocą klucza DeepL zapisanego w pęku kluczy. Tekst w twoim języku trafia na drugi
wybrany język, każdy inny tekst na twój.

  --to CODE      tłumacz na ten język docelowy DeepL (EN-GB, DE, PT-BR, ...)
  --from CODE    tekst jest w tym języku (EN, DE, ...)
      --formality formal|informal|default
                 forma zwracania się, jeśli język docelowy ją ma
      --html     tekst jest w HTML: znaczniki zostają, wypisywany jest przetłumaczony HTML
      --glossary NAZWA  tłumacz z tym glosariuszem z Twojego konta DeepL
  -b, --brief    wypisz tylko tłumaczenie, bez wiersza z językami
      --list-languages  wypisz kody przyjmowane przez --to, każdy z nazwą języka
      --list-glossaries  wypisz Twoje glosariusze: nazwa, języki i wpisy
  -h, --help     wypisz tę pomoc
      --version  wypisz wersję
  --             dalej są słowa, nawet jeśli zaczynają się od „-”

Kod wyjścia: 0 przetłumaczono, 1 nie przetłumaczono (przyczyna na standardowym
wyjściu błędów), 2 błędny wiersz polecenia.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Na Twoim koncie DeepL nie ma glosariusza „%1”.</translation>
    </message>
</context>
</TS>
