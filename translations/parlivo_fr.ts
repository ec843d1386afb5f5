<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>Traduit le texte que vous sélectionnez dans n&apos;importe quelle application, avec un seul raccourci.
%1

Traductions par DeepL, avec votre propre clé d&apos;API.</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>À propos de Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification : l&apos;icône de Parlivo et son menu ne peuvent pas s&apos;afficher. Ajoutez une zone de notification à votre tableau de bord : l&apos;icône y apparaîtra, et Paramètres… se trouve dans son menu.</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>Aucun texte trouvé dans la zone.</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>Le texte à l&apos;écran ne peut pas être lu : aucune donnée de langue pour la reconnaissance de texte n&apos;est installée. Installez %1.</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>La lecture de la zone a pris plus de 5 secondes et a été arrêtée. Essayez une zone plus petite.</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>Le texte de la zone n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>Ce bureau ne donne à Parlivo aucune image de l&apos;écran : aucune zone ne peut donc en être lue.</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>Certaines de vos langues n&apos;ont pas de données de reconnaissance de texte, le texte peut donc être mal lu : installez %1.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>Remplacer fonctionne une fois le fichier desktop de Parlivo installé</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>Ce bureau ne permet pas à Parlivo de saisir du texte dans d&apos;autres programmes</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Texte original</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>Copier  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>Remplacer la sélection  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>Saisir ou modifier le texte (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>Garder la carte ouverte et déplaçable (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>Texte à traduire</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>Saisissez ou collez le texte à traduire</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Toutes les langues</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>Non collé</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>Rien n&apos;a été collé : la fenêtre d&apos;où venait le texte a disparu ou a perdu le clavier. La traduction est dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>Méthode de requête « %1 » non prise en charge</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>La requête n&apos;a pas été envoyée : un en-tête contient un saut de ligne ou un autre caractère que les en-têtes ne peuvent pas porter</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>La réponse dépassait %1 Mo et n&apos;a pas été lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>Délai dépassé : aucune donnée pendant %1 millisecondes, %2 octets reçus</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>Délai dépassé : non terminé après %1 millisecondes, %2 octets reçus</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>Réponse incorrecte de DeepL (HTTP %1).</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>Votre clé d&apos;API DeepL contient un saut de ligne ou un autre caractère de contrôle invisible. Collez-la à nouveau dans Parlivo → Paramètres…</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL n&apos;a pas répondu en %1 secondes. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL n&apos;a pas fini de répondre en %1 secondes. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>Le serveur de DeepL a refusé la connexion. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>Le serveur de DeepL est introuvable. Vérifiez la connexion à Internet et réessayez.</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>Le serveur de DeepL n&apos;est pas joignable d&apos;ici. Vérifiez la connexion à Internet et réessayez.</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>Quota mensuel DeepL épuisé.</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL a refusé la clé d&apos;API.</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>Erreur DeepL (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>Votre trousseau est verrouillé, la clé d&apos;API DeepL ne peut donc pas être lue. Déverrouillez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Ajoutez votre clé d&apos;API DeepL dans Parlivo → Paramètres…</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>La traduction a été annulée.</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>Le texte dépasse 1 Mo, plus que ce que Parlivo traduit en une fois. Traduisez-le en parties plus courtes.</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>Le glossaire « %1 » n’existe plus sur DeepL et a été retiré.</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Le module réseau de Parlivo n&apos;a pas pu être chargé (le journal indique pourquoi)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun affichage disponible : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>impossible de charger les services Wayland : %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>impossible de se connecter au compositeur Wayland « %1 »</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage X « %1 »</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>Autres lignes en erreur : %1.</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>Ajouter un glossaire</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>Fichiers de glossaire (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>Supprimer le glossaire</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>Supprimer le glossaire « %1 » de votre compte DeepL ?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>Glossaires</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>Glossaires :</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>Nom du nouveau glossaire</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>Nouveau glossaire :</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>Ajouter depuis un fichier…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>Lecture de vos glossaires…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>Votre compte DeepL n’a pas encore de glossaire.</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>Glossaire %1 → %2 :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>Un glossaire va d’une langue vers une autre.</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>Ajout de « %1 »…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>« %1 » ajouté avec %2 entrées.</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>Suppression de « %1 »…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>« %1 » supprimé.</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>Ligne %1 : un terme est vide.</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>Ligne %1 : un terme dépasse 1024 octets.</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>Ligne %1 : un terme contient une tabulation, un saut de ligne ou un autre caractère de contrôle.</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>Ligne %1 : un terme commence ou finit par une espace.</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>Le fichier dépasse 10 Mo, la limite de DeepL pour un glossaire.</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>Ligne %1 : ce n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>Ligne %1 : il n’y a pas de tabulation entre les deux termes.</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>Ligne %1 : plus d’une tabulation ; une entrée compte deux termes.</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>Ligne %1 : un terme entre guillemets n’est pas fermé comme le veut le CSV.</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>Ligne %1 : %2 champs ; une entrée compte deux termes, suivis éventuellement de leurs deux langues.</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>Ligne %1 : les langues %2 ne sont pas celles du glossaire (%3).</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>Ligne %1 : « %2 » figure déjà à la ligne %3.</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>Le fichier ne contient aucune entrée.</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>Afficher la dernière traduction</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>Il n&apos;y a encore aucune traduction à afficher.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>L&apos;historique des traductions est désactivé, il n&apos;y a donc pas de dernière traduction à afficher. Vous pouvez l&apos;activer dans les paramètres.</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1, de : %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Historique de Parlivo</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>Rechercher dans les traductions et les originaux</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traductions</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>Supprime la traduction choisie (Suppr)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>Copie la traduction choisie et ferme la fenêtre (Entrée)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>Aucune traduction pour l&apos;instant. Chaque traduction que vous faites est conservée ici.</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>L&apos;historique des traductions est désactivé. Vous pouvez l&apos;activer dans les paramètres.</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>Aucune traduction ne correspond à la recherche.</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>Effacer l&apos;historique des traductions ?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>Toutes les traductions conservées sont supprimées de cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>Impossible d&apos;enregistrer %1 — une autre application l&apos;utilise déjà. Choisissez-en un autre dans les Paramètres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>Impossible d&apos;enregistrer %1 — aucune touche de cette disposition de clavier ne le produit. Choisissez-en un autre dans les Paramètres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>Impossible d&apos;enregistrer %1 — ce clavier n&apos;a pas de touche pour l&apos;un de ses modificateurs. Choisissez-en un autre dans les Paramètres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>Impossible d&apos;enregistrer %1 — le bureau ne l&apos;a pas accepté. L&apos;entrée Traduire du menu fonctionne toujours.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Ce bureau n&apos;offre aucun raccourci global aux programmes. Associez « parlivo --translate » à une touche dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>Impossible d&apos;enregistrer %1.</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>Copie la sélection pour la traduire et colle la traduction</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>Traduire une zone de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>Pavé num. Page préc.</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>Pavé num. Page suiv.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil.</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>Syst.</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>Trousseau verrouillé</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>Votre trousseau est verrouillé, la clé d&apos;API DeepL ne peut donc pas être lue. Déverrouillez-le dans la fenêtre qu&apos;affiche votre bureau, puis appuyez à nouveau sur le raccourci.</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>Le trousseau ne répond pas</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>Le trousseau n&apos;a pas répondu, la clé d&apos;API DeepL n&apos;a donc pas pu être lue. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>L&apos;autorisation d&apos;envoyer des frappes de touches, pour que l&apos;application puisse copier votre sélection (sous KDE, le fichier desktop installé de Parlivo la donne).</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>Rien à autoriser pour la copie : ce bureau ne permet à aucun programme d&apos;envoyer des frappes de touches, la fenêtre de Parlivo lit donc votre sélection à la place (Remplacer reste désactivé).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>L&apos;autorisation d&apos;envoyer des frappes de touches, pour que l&apos;application puisse copier votre sélection (sway et les autres bureaux wlroots la donnent sans demander).</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>L&apos;autorisation d&apos;envoyer des frappes de touches, pour que l&apos;application puisse copier votre sélection (un bureau X11 la donne sans demander).</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>Sélectionnez du texte dans n&apos;importe quelle application et appuyez sur %1. Une carte affiche la traduction, prête à être copiée ou collée à la place de l&apos;original.

Deux choses à configurer :
1. Une clé d&apos;API DeepL (l&apos;offre gratuite couvre 500&#xa0;000 caractères par mois — les Paramètres indiquent combien il vous en reste).
2. %2

Parlivo se trouve dans la zone de notification (l&apos;icône en forme de bulle).

Il est gratuit, de Tavrinor. S&apos;il vous est utile, offrez-nous un café — c&apos;est ce qui le maintient à jour.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copie votre sélection en appuyant sur Ctrl+C à votre place, et colle la traduction avec Ctrl+V. KDE ne permet à Parlivo d&apos;appuyer sur des touches et de voir les fenêtres que lorsque son fichier desktop est installé.

Installez le paquet de Parlivo, ou placez com.tavrinor.Parlivo.desktop, avec Exec= donnant le chemin complet du programme parlivo, dans ~/.local/share/applications. Rien de ce que vous tapez n&apos;est enregistré ; seul le texte sélectionné est envoyé à DeepL quand vous appuyez sur le raccourci.

Une fois le fichier desktop installé, cliquez sur « Redémarrer » — Parlivo le vérifie au démarrage.</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo copie votre sélection en appuyant sur Ctrl+C à votre place, et colle la traduction avec Ctrl+V. Ce serveur X ne permet pas à Parlivo d&apos;envoyer des frappes de touches (l&apos;extension XTEST est absente).

Utilisez un serveur X avec l&apos;extension XTEST : les bureaux l&apos;activent sauf si elle a été désactivée. Rien de ce que vous tapez n&apos;est enregistré ; seul le texte sélectionné est envoyé à DeepL quand vous appuyez sur le raccourci.

Une fois que le serveur X la propose, cliquez sur « Redémarrer » — Parlivo la vérifie au démarrage.</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Bienvenue dans Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Autoriser Parlivo à envoyer des frappes de touches</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>Aucun texte sélectionné.</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>L&apos;application qui détient le presse-papiers est trop lente pour répondre entièrement. Rien n&apos;a été copié et votre presse-papiers n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Essayez « parlivo --help ».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>une seule commande à la fois</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest s&apos;utilise seul</translation>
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
        <translation>Utilisation: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
Traduit le texte que vous sélectionnez dans n&apos;importe quel programme, avec un seul
raccourci. Vit dans la zone de notification.

  --translate  le Parlivo en cours traduit la sélection actuelle, comme son raccourci
               (un Parlivo est d&apos;abord lancé s&apos;il n&apos;y en a aucun). Associez cette
               commande à un raccourci du bureau là où celui de Parlivo ne peut pas agir.
  --text [TEXT]
               le Parlivo en cours affiche sa carte avec un champ de saisie contenant
               TEXT, et le traduit s&apos;il est donné
  --area       le Parlivo en cours assombrit l&apos;écran : faites glisser sur une zone,
               et le texte lu dedans est traduit (Échap annule)
  --settings   le Parlivo en cours ouvre ses paramètres (un Parlivo est d&apos;abord lancé
               s&apos;il n&apos;y en a aucun)
  --last       le Parlivo en cours affiche à nouveau sa dernière traduction, sur une
               carte près du pointeur
  --history    le Parlivo en cours ouvre l&apos;historique de ses traductions
  --selftest   capture le texte du premier éditeur de texte ouvert et écrit le résultat
               dans selftest.txt du dossier temporaire
  --help       affiche ce texte
  --version    affiche la version

Lancé alors qu&apos;un autre Parlivo fonctionne, parlivo ouvre les paramètres de celui-ci et se termine.
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>un autre programme détient le nom de Parlivo sur le bus de session et ne répond pas comme Parlivo ; ce Parlivo démarre seul et ne reçoit pas de commandes des autres lancements</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Associé dans sway par son IPC tant que Parlivo fonctionne.</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>Enregistré dans les raccourcis globaux de KDE.</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>Ce bureau n&apos;offre aucun raccourci global aux programmes. Associez
« parlivo --translate » à une touche dans les paramètres du clavier du bureau.</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Paramètres de Parlivo</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>Les clés gratuites se terminent par :fx. Obtenez-en une sur %1</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>Obtenir une clé gratuite…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>Conserver un historique des traductions</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>Traductions conservées</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>Clé d&apos;API DeepL :</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>Utilisation ce mois-ci :</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>Raccourci :</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>Cliquez, puis appuyez sur les touches. Incluez Ctrl, Alt ou Super.</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>Ma langue :</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>Traduire ma langue en :</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>Traductions conservées :</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>Clé d&apos;API DeepL</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>Lecture du trousseau…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>Clé enregistrée conservée ; tapez pour la remplacer</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>Collez votre clé d&apos;API DeepL</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>Informel</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>Forme d&apos;adresse :</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>Raccourci pour une zone de l&apos;écran :</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>Tapez un raccourci…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — traducteur de sélection</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>Traduire la sélection (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>Afficher la dernière traduction</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ Offrez-moi un café…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Autres applications gratuites de Tavrinor…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>À propos de Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>Ma langue : %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>Traduire en : %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>Traduire un texte…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>Traduire une zone de l&apos;écran…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>Lecture de la sélection…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>%1 caractères restants sur %2</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>Ajoutez une clé pour voir votre quota</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL n&apos;a pas accepté cette clé</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>Impossible de joindre DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>La clé contient un saut de ligne ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>Impossible d&apos;enregistrer la clé dans le trousseau</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>Le trousseau n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>Le trousseau est verrouillé</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>Le trousseau est verrouillé : la clé n&apos;a pas été enregistrée</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres : %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL ne peut pas traduire en « %1 ».</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL ne peut pas traduire en « %1 » ; il peut en %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>« %1 » n&apos;est pas une langue que DeepL connaît.</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 demande un code de langue.</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality demande formal, informal ou default.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>« %1 » n&apos;est pas une forme d&apos;adresse ; utilisez formal, informal ou default.</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary attend le nom d’un glossaire.</translation>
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
        <translation>utilisation: parlivo-translate [OPTION]... [--] [MOTS]...
Traduit les mots, joints par des espaces, ou l&apos;entrée standard s&apos;il n&apos;y en a pas,
avec la clé DeepL enregistrée dans le trousseau. Le texte dans votre langue va dans
l&apos;autre langue choisie, tout autre texte dans la vôtre.

  --to CODE      traduire dans cette langue cible de DeepL (EN-GB, DE, PT-BR, ...)
  --from CODE    le texte est dans cette langue (EN, DE, ...)
      --formality formal|informal|default
                 la forme d&apos;adresse, là où la langue cible en a une
      --html     le texte est du HTML : ses balises sont gardées et le HTML traduit affiché
      --glossary NOM  traduire avec ce glossaire de votre compte DeepL
  -b, --brief    n&apos;afficher que la traduction, sans la ligne des langues
      --list-languages  afficher les codes acceptés par --to, chacun avec le nom de sa langue
      --list-glossaries  afficher vos glossaires : nom, langues et entrées
  -h, --help     afficher cette aide
      --version  afficher la version
  --             la suite, ce sont des mots, même s&apos;ils commencent par « - »

Code de retour : 0 traduit, 1 non traduit (la raison sur la sortie d&apos;erreur),
2 ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>Votre compte DeepL n’a pas de glossaire « %1 ».</translation>
    </message>
</context>
</TS>
