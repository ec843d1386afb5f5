<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Traduce el texto que seleccione en cualquier aplicación, con un solo atajo.
%1

Traducciones de DeepL, con su propia clave de API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Acerca de Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que el icono de Parlivo y su menú no pueden mostrarse. Añada una bandeja del sistema (área de notificación) a su panel: el icono aparecerá allí, y Configuración… está en su menú.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>No se encontró texto en el área.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>No se puede leer el texto de la pantalla: no hay instalados datos de idioma para el reconocimiento de texto. Instale %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>La lectura del área tardó más de 5 segundos y se detuvo. Pruebe con un área más pequeña.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>No se pudo leer el texto del área.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Este escritorio no da a Parlivo ninguna imagen de la pantalla, así que no se puede leer ningún área de ella.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Algunos de sus idiomas no tienen datos de reconocimiento de texto, así que el texto puede leerse mal: instale %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Reemplazar funciona una vez instalado el archivo desktop de Parlivo</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Este escritorio no permite a Parlivo escribir en otros programas</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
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
        <translation>Reemplazar selección  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Reemplazar selección</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traducir al</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Editar el texto</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Escribir o editar el texto (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Mantener la tarjeta abierta y movible (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Texto para traducir</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Escriba o pegue el texto para traducir</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Todos los idiomas</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>No pegado</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>No se pegó nada: la ventana de la que venía el texto ya no existe o perdió el teclado. La traducción está en el portapapeles.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Método de solicitud «%1» no admitido</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>La solicitud no se envió: una cabecera contiene un salto de línea u otro carácter que las cabeceras no pueden llevar</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>La respuesta superaba %1 MB y no se leyó hasta el final</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Tiempo agotado: ningún dato durante %1 milisegundos, %2 bytes recibidos</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Tiempo agotado: sin terminar tras %1 milisegundos, %2 bytes recibidos</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Respuesta incorrecta de DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Su clave de API de DeepL contiene un salto de línea u otro carácter de control invisible. Péguela de nuevo en Parlivo → Configuración…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL no respondió en %1 segundos. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL no terminó de responder en %1 segundos. Compruebe la conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>El servidor de DeepL rechazó la conexión. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>No se encontró el servidor de DeepL. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>No hay ruta hasta el servidor de DeepL desde aquí. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Cuota mensual de DeepL agotada.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL rechazó la clave de API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Error de DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Su depósito de claves está bloqueado, así que no se puede leer la clave de API de DeepL. Desbloquéelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Añada su clave de API de DeepL en Parlivo → Configuración…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>Se canceló la traducción.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>El texto supera 1 MB, más de lo que Parlivo traduce de una vez. Tradúzcalo en partes más cortas.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>El glosario «%1» ya no existe en DeepL y se ha quitado.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>No se pudo cargar el módulo de red de Parlivo (el registro indica por qué)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla en la que ejecutarse: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>no se pueden cargar los servicios de Wayland: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>no se puede conectar con el compositor de Wayland «%1»</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla X «%1»</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Más líneas con errores: %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Añadir un glosario</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Archivos de glosario (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Eliminar glosario</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>¿Eliminar el glosario «%1» de su cuenta de DeepL?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Glosarios</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glosarios:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Nombre del nuevo glosario</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nuevo glosario:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Añadir desde archivo…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Leyendo sus glosarios…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Su cuenta de DeepL aún no tiene glosarios.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glosario %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Un glosario va de un idioma a otro.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Añadiendo «%1»…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>«%1» añadido con %2 entradas.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Eliminando «%1»…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>«%1» eliminado.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Línea %1: un término está vacío.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Línea %1: un término ocupa más de 1024 bytes.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Línea %1: un término contiene un tabulador, un salto de línea u otro carácter de control.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Línea %1: un término empieza o termina con un espacio.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>El archivo supera los 10 MB, el límite de DeepL para un glosario.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Línea %1: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Línea %1: no hay tabulador entre los dos términos.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Línea %1: hay más de un tabulador; una entrada son dos términos.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Línea %1: un término entre comillas no se cierra como exige CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Línea %1: %2 campos; una entrada son dos términos, seguidos opcionalmente de sus dos idiomas.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Línea %1: los idiomas %2 no son los del glosario (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Línea %1: «%2» ya está en la línea %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>El archivo no tiene entradas.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostrar la última traducción</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Aún no hay ninguna traducción que mostrar.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>El historial de traducciones está desactivado, así que no hay una última traducción que mostrar. Puede activarlo en la configuración.</translation>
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
        <translation>Historial de Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Buscar en traducciones y originales</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traducciones</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Elimina la traducción elegida (Supr)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Copia la traducción elegida y cierra la ventana (Intro)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Aún no hay traducciones. Cada traducción que haga se guarda aquí.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>El historial de traducciones está desactivado. Puede activarlo en la configuración.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Ninguna traducción coincide con la búsqueda.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>¿Borrar el historial de traducciones?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Todas las traducciones guardadas se eliminan de este equipo. No se puede deshacer.</translation>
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
        <translation>Mayús</translation>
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
        <translation>No se pudo registrar %1: otra aplicación ya lo usa. Elija otro en Configuración.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>No se pudo registrar %1: ninguna tecla de esta distribución de teclado lo escribe. Elija otro en Configuración.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>No se pudo registrar %1: este teclado no tiene tecla para uno de sus modificadores. Elija otro en Configuración.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>No se pudo registrar %1: el escritorio no lo aceptó. La entrada Traducir del menú sigue funcionando.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Este escritorio no ofrece atajos globales a los programas. Asigne «parlivo --translate» a una tecla en la configuración de teclado del escritorio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>No se pudo registrar %1.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Copia la selección para traducirla y pega la traducción</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Traducir área de la pantalla</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>Tecl. num. Re Pág</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Tecl. num. Av Pág</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>PetSis</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>Depósito de claves bloqueado</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Su depósito de claves está bloqueado, así que no se puede leer la clave de API de DeepL. Desbloquéelo en la ventana que muestra su escritorio y pulse de nuevo el atajo.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>El depósito de claves no responde</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>El depósito de claves no respondió, así que no se pudo leer la clave de API de DeepL. Inténtelo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>Permiso para enviar pulsaciones de teclas, para que la aplicación pueda copiar su selección (en KDE, lo da el archivo desktop instalado de Parlivo).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Nada que permitir para copiar: este escritorio no deja a ningún programa enviar pulsaciones de teclas, así que la ventana de Parlivo lee su selección en su lugar (Reemplazar queda desactivado).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>Permiso para enviar pulsaciones de teclas, para que la aplicación pueda copiar su selección (sway y los demás escritorios wlroots lo dan sin preguntar).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>Permiso para enviar pulsaciones de teclas, para que la aplicación pueda copiar su selección (un escritorio X11 lo da sin preguntar).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Seleccione texto en cualquier aplicación y pulse %1. Una tarjeta muestra la traducción, lista para copiarla o pegarla sobre el original.

Dos cosas que configurar:
1. Una clave de API de DeepL (el plan gratuito cubre 500.000 caracteres al mes; Configuración muestra cuántos le quedan).
2. %2

Parlivo vive en la bandeja del sistema (el icono de bocadillo).

Es gratuito, de Tavrinor. Si le resulta útil, invítenos a un café: eso es lo que lo mantiene actualizado.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copia su selección pulsando Ctrl+C por usted y pega la traducción con Ctrl+V. KDE solo permite a Parlivo pulsar teclas y ver ventanas cuando su archivo desktop está instalado.

Instale el paquete de Parlivo, o ponga com.tavrinor.Parlivo.desktop, con Exec= indicando la ruta completa del programa parlivo, en ~/.local/share/applications. No se registra nada de lo que escribe; solo el texto seleccionado se envía a DeepL cuando pulsa el atajo.

Una vez instalado el archivo desktop, pulse «Reiniciar»: Parlivo lo comprueba al iniciarse.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copia su selección pulsando Ctrl+C por usted y pega la traducción con Ctrl+V. Este servidor X no permite a Parlivo enviar pulsaciones de teclas (falta la extensión XTEST).

Use un servidor X con la extensión XTEST: los escritorios la tienen activada salvo que se haya desactivado. No se registra nada de lo que escribe; solo el texto seleccionado se envía a DeepL cuando pulsa el atajo.

Cuando el servidor X la ofrezca, pulse «Reiniciar»: Parlivo la comprueba al iniciarse.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Bienvenido a Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Permitir a Parlivo enviar pulsaciones de teclas</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>No hay texto seleccionado.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>La aplicación que tiene el portapapeles es demasiado lenta para responder por completo. No se copió nada y su portapapeles no cambió.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>Pruebe «parlivo --help».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>una orden cada vez</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest se ejecuta solo</translation>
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
Traduce el texto que seleccione en cualquier programa, con un solo atajo. Vive en la
bandeja del sistema.

  --translate  el Parlivo en ejecución traduce la selección actual, como su atajo
               (antes se inicia uno si no hay ninguno). Asigne esta orden a un atajo
               en la configuración del escritorio donde el de Parlivo no funcione.
  --text [TEXT]
               el Parlivo en marcha muestra su tarjeta con un campo para escribir que
               contiene TEXT, y lo traduce si se indica
  --area       el Parlivo en ejecución oscurece la pantalla: arrastre sobre un área
               y se traduce el texto leído en ella (Esc cancela)
  --settings   el Parlivo en ejecución abre su configuración (antes se inicia uno si
               no hay ninguno)
  --last       el Parlivo en ejecución vuelve a mostrar su última traducción, en una
               tarjeta junto al puntero
  --history    el Parlivo en ejecución abre el historial de sus traducciones
  --selftest   captura el texto del primer editor de texto abierto y escribe el
               resultado en selftest.txt del directorio temporal
  --help       muestra este texto
  --version    muestra la versión

Iniciado mientras se ejecuta otro Parlivo, parlivo abre la configuración de ese y termina.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>otro programa tiene el nombre de Parlivo en el bus de sesión y no responde como Parlivo; este Parlivo se inicia por su cuenta y no recibe órdenes de otros inicios</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Asignado en sway mediante su IPC mientras Parlivo se ejecuta.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Registrado en los atajos globales de KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Este escritorio no ofrece atajos globales a los programas. Asigne
«parlivo --translate» a una tecla en la configuración de teclado del escritorio.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Configuración de Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Las claves gratuitas terminan en :fx. Obtenga una en %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Obtener una clave gratuita…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Guardar un historial de traducciones</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Traducciones guardadas</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Clave de API de DeepL:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Uso este mes:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Haga clic y pulse las teclas. Incluya Ctrl, Alt o Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Mi idioma:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Traducir mi idioma a:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Traducciones guardadas:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Clave de API de DeepL</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Leyendo el depósito de claves…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Se mantiene la clave guardada; escriba para sustituirla</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Pegue su clave de API de DeepL</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
        <translation>Tratamiento:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Atajo para área de la pantalla:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Escriba un atajo…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — traductor de selecciones</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Traducir selección (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Mostrar la última traducción</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Invíteme a un café…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Más aplicaciones gratuitas de Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Acerca de Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Mi idioma: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Traducir a: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Traducir texto…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Traducir área de la pantalla…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Leyendo la selección…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>Quedan %1 de %2 caracteres</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Añada una clave para ver su cuota</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL no aceptó esta clave</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>No se pudo contactar con DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>La clave tiene un salto de línea o un carácter de control</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>No se pudo guardar la clave en el depósito de claves</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>El depósito de claves no respondió</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>El depósito de claves está bloqueado</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>El depósito de claves está bloqueado: la clave no se guardó</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>no se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL no puede traducir a «%1».</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL no puede traducir a «%1»; sí a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>«%1» no es un idioma que DeepL conozca.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 necesita un código de idioma.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality necesita formal, informal o default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>«%1» no es un tratamiento; use formal, informal o default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary necesita el nombre de un glosario.</translation>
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
        <translation>uso: parlivo-translate [OPCIÓN]... [--] [PALABRAS]...
Traduce las palabras, unidas con espacios, o la entrada estándar si no hay ninguna,
con la clave de DeepL guardada en el depósito de claves. El texto en su idioma va
al otro idioma elegido; cualquier otro texto, al suyo.

  --to CODE      traducir a este idioma de destino de DeepL (EN-GB, DE, PT-BR, ...)
  --from CODE    el texto está en este idioma (EN, DE, ...)
      --formality formal|informal|default
                 el tratamiento, donde el idioma de destino lo tiene
      --html     el texto es HTML: se conservan sus etiquetas y se imprime el HTML traducido
      --glossary NOMBRE  traducir con este glosario de su cuenta de DeepL
  -b, --brief    mostrar solo la traducción, sin la línea de idiomas
      --list-languages  mostrar los códigos que admite --to, cada uno con el nombre de su idioma
      --list-glossaries  mostrar sus glosarios: nombre, idiomas y entradas
  -h, --help     mostrar esta ayuda
      --version  mostrar la versión
  --             lo que sigue son palabras, aunque empiecen por «-»

Estado de salida: 0 traducido, 1 no traducido (el motivo en la salida de error),
2 línea de órdenes incorrecta.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Su cuenta de DeepL no tiene ningún glosario «%1».</translation>
    </message>
</context>
</TS>
