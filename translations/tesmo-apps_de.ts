<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>Die Installation wird abgeschlossen. Bitte warten.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>Das App-Archiv ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>Ungültiges ZIP-Verzeichnis.</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>Nicht unterstütztes oder übergroßes ZIP-Verzeichnis.</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>Ungültiger ZIP-Eintrag.</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>Unsicherer oder doppelter ZIP-Pfad.</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>Links und Spezialdateien werden in App-Archiven nicht unterstützt.</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>Die entpackte App überschreitet ihre Speichergrenze.</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>Ungültiger lokaler ZIP-Header.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>Widersprüchliche ZIP-Header.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>Widersprüchlicher ZIP-Pfad oder widersprüchliche Daten.</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>Unerwartete ZIP-Einträge.</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>das Unicode-Path-Zusatzfeld des zentralen Headers weicht von seinem Namen ab</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>das Unicode-Path-Zusatzfeld des lokalen Headers weicht von seinem Namen ab</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>das Unicode-Comment-Zusatzfeld des zentralen Headers weicht von seinem Kommentar ab</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>das Unicode-Comment-Zusatzfeld des lokalen Headers weicht von seinem Kommentar ab</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>der Pfad kommt zweimal vor</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>der Pfad ist zugleich Datei und Ordner</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>er liegt in %1, einer Datei</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>mehr als %1 Ordner oder mehr als %2 Byte, jeder Ordner als %3 gezählt</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>die entpackte Größe übersteigt %1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>%1 Byte des Verzeichnisses folgen auf seine %2 Einträge</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>ein Ordner gibt Daten an, die das Entpacken nicht schreiben kann</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 Byte, weniger als ein Endeintrag</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>kein Endeintrag endet genau am Ende der Datei</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>der Archivkommentar enthält an Offset %1 eine weitere Endeintrag-Signatur</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>das Archiv erstreckt sich über mehrere Datenträger</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 Einträge, nicht 1 bis %2</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>der Endeintrag zählt %1 Einträge auf diesem Datenträger und %2 insgesamt</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>ein Verzeichnis von %1 Byte, mehr als %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>das Verzeichnis endet an Offset %1, der Endeintrag beginnt an %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>kein zentraler Eintrag an Offset %1 des Verzeichnisses</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>der zentrale Eintrag an Offset %1 des Verzeichnisses reicht über dessen Ende hinaus</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>er ist verschlüsselt</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>die Kompressionsmethode %1 ist weder gespeichert (0) noch deflate (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>er beginnt auf einem anderen Datenträger</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>der Name ist kein UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>der Name ist kein einfacher Pfad von höchstens %1 Byte innerhalb von %2</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>sein Unix-Modus %1 ist weder Datei noch Ordner</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>ein Name, der auf „/“ endet, hat den Modus einer Datei</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>sein lokaler Header an Offset %1 endet nicht vor dem Verzeichnis</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>der lokale Name %1 weicht vom zentralen ab</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>seine Daten würden an Offset %1 in das Verzeichnis reichen</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>das Archiv endete beim Lesen</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>kein lokaler Header an Offset %1</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>die lokalen Flags %1 weichen von den zentralen %2 ab</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>die lokale Methode %1 weicht von der zentralen %2 ab</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>die lokale Namenslänge %1 weicht von der zentralen %2 ab</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>die lokale CRC-32 %1 weicht von der zentralen %2 ab</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>die lokale komprimierte Größe %1 weicht von der zentralen %2 ab</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>die lokale unkomprimierte Größe %1 weicht von der zentralen %2 ab</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>auf seine Daten an Offset %1 folgt kein Datendeskriptor mit der zentralen CRC-32 und den zentralen Größen</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>sein lokaler Header an Offset %1 liegt im Eintrag davor, der bei %2 endet</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>%1 Byte an Offset %2 vor seinem lokalen Header gehören zu keinem Eintrag</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>%1 Byte an Offset %2 vor dem Verzeichnis gehören zu keinem Eintrag</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>Diese App ließ sich nicht entpacken.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>ein Name, der auf „/“ endet, lässt sich nicht als Datei schreiben</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>ein Ordner kann keine Daten enthalten</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>der Pfad ist zugleich Datei und Ordner, liegt in einer Datei oder kommt zweimal vor</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>die Dekompressoren ließen sich nicht starten</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>die CRC-32 der Daten ist %1, der Eintrag nennt %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>beim Setzen seines Modus</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>beim Lesen seines Status</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>beim Lesen des Archivs</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>das Archiv endet vor seinen Daten: Es hat sich seit der Prüfung geändert</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>die Größen eines gespeicherten Eintrags weichen ab</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>die Daten sind kein Deflate-Strom der angegebenen %1 Byte</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>der Dekompressor ließ sich nicht starten</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>die Daten sind kein Deflate-Strom</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>die Daten entpacken sich zu mehr als den angegebenen %1 Byte</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>der Deflate-Strom der Daten bricht ab</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>die Daten entpacken sich zu %1 Byte, nicht zu den angegebenen %2</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>beim Anlegen des Ordners</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>beim Öffnen des Ordners</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>beim Setzen des Ordnermodus</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 wurde installiert.</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 läuft: %1 %2 wird installiert, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 ist beschädigt: Die Prüfung schlägt fehl. Öffnen Sie tesmo Apps, um es neu zu installieren.</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>Eine App muss in tesmo Apps repariert werden</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>Apps müssen in tesmo Apps repariert werden</numerusform>
            <numerusform>Apps müssen in tesmo Apps repariert werden</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>tesmo Apps hat eine App aktualisiert</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps hat Apps aktualisiert</numerusform>
            <numerusform>tesmo Apps hat Apps aktualisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>Die tägliche Suche wurde ausgelassen: Der Energiesparmodus ist an.</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>Die tägliche Suche wurde ausgelassen: Die Verbindung ist getaktet.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Installation von %1 abbrechen</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Installation von %1 …</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 ist aktuell</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 ist nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>Installierte Version wird gelesen …</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>Download von %1</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>In den Papierkorb …</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Kein geprüftes Release gespeichert. Suchen Sie nach Updates.</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 herunterladen, prüfen und in ~/Applications installieren. Fragen zum Sichern werden beachtet.</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>Installiert: %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>Diese Kopie ist beschädigt: Die Prüfung schlägt fehl. „Erneuern“ ersetzt sie durch das geprüfte Release und legt sie in den Papierkorb.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Erneuern</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>Installierte Version wird gelesen …</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>Dieses Release unterstützt diesen Computer nicht.</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Update verfügbar: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>Mail und Kalender. Native Geschwindigkeit, klassische Bedienung.</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>Lettrova-Ableger mit Themes. Getrennt von der offiziellen App.</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>Ihre tesmo-Apps installieren, öffnen und aktualisieren.</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>Der Update-Katalog ist zu groß.</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>Update-Signatur abgelehnt. Die installierten Apps bleiben.</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>Dieser Katalog ist abgelaufen, älter als ein vertrauenswürdiger Katalog oder ungültig.</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>Ungültige Angaben zum Release der App.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>build %1, mindestens 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes %1, erwartet 1 bis %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 hat nicht 64 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures ist leer, erwartet arm64 oder x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>Architektur „%1“, erwartet arm64 oder x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>Delta von Build %1: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>erwartet ein Build von 1 bis %1</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>doppelt angegeben</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>schema %1, erwartet 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>Revision %1 ist älter als die vertrauenswürdige Revision %2</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>in dieser Sekunde abgelaufen</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>vor %1 abgelaufen</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>läuft in %1 Tagen ab, höchstens %2</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>läuft in %n Tag ab, höchstens %1</numerusform>
            <numerusform>läuft in %n Tagen ab, höchstens %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n Release, höchstens %1</numerusform>
            <numerusform>%n Releases, höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>zwei Releases von %1</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>drei Releases von %1</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 Byte, höchstens %2</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>die Nutzdaten sind kein Standard-Base64</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>die Signatur ist kein Standard-Base64</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>die Signatur lässt sich mit dem Schlüssel %1 nicht prüfen</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>die Signatur lässt sich mit keinem der Schlüssel %1 prüfen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>„%1“ ist keine Adresse</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>Schema %1, erwartet https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>Schema (keins), erwartet https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>kein Host, erwartet %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>Host %1, erwartet %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>Port %1, erwartet keiner oder 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>ein Benutzername, erwartet keiner</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>ein Fragment #%1, erwartet keins</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>eine Abfrage ?%1, erwartet keine</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>Pfad %1, erwartet ein Pfad unter %2</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>Pfad %1 enthält eine „..“-Komponente</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>ein Prozent-Escape in der Adresse, erwartet keins</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>der Text ist keine verwaltete App</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>der Text ist keine URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n Delta, höchstens %1</numerusform>
            <numerusform>%n Deltas, höchstens %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>Signierte Releases werden gesucht …</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>Gesucht am %1. Wählen Sie „Aktualisieren“ oder „Installieren“.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Gespeicherte Apps bleiben verfügbar.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 schließen und in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>Sichern Sie offene Arbeit in der Nachfrage der App.</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>Schließen und in den Papierkorb</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 schließen und aktualisieren?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>Sichern Sie offene Arbeit in der Nachfrage der App. Sie öffnet sich nach der Installation wieder.</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>Schließen und aktualisieren</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>Ihre Daten und Einstellungen bleiben, wo sie sind. Die App lässt sich aus dem Papierkorb zurücklegen oder neu installieren.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>Aufruf: tesmo-apps [--snapshot PFAD]
        tesmo-apps [--check] --list | --install APP | --update APP | --update-all
        tesmo-apps --remove APP | --background
        tesmo-apps --help | --version
</translation>
    </message>
    <message>
        <source>Shows the apps from %1, installs and updates them in ~/Applications and opens them.
A second start brings the running window to the front.

Options:
  --snapshot PATH  write a preview image of the window to PATH as PNG and quit;
                   needs no display, makes no network request and no install
  -h, --help       show this help and quit
  --version        show the version and quit
</source>
        <extracomment>%1 is the release host, a web address. Option names stay as they are typed.</extracomment>
        <translation>Zeigt die Apps von %1, installiert und aktualisiert sie in ~/Applications
und öffnet sie.
Ein zweiter Start holt das laufende Fenster nach vorn.

Optionen:
  --snapshot PFAD  ein Vorschaubild des Fensters als PNG nach PFAD schreiben und
                   beenden; braucht keinen Bildschirm, kein Netz und installiert nichts
  -h, --help       diese Hilfe zeigen und beenden
  --version        die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>unbekannte Option &apos;%1&apos; bei einem Befehl</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 und %2 lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 braucht eine App: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>unbekannte App &apos;%1&apos;; Apps: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background sucht von selbst; es nimmt kein --check</translation>
    </message>
    <message>
        <source>Commands (no display needed; APP is an app&apos;s id, as the second column of --list
shows it: %1):
  --list           show each app, its installed version and what it is offered,
                   from the last verified catalog
  --check          check the release host first; alone, check and list
  --install APP    install APP
  --update APP     update APP; a running copy is never closed
  --update-all     update every installed app that has an update
                   (these three check first when no verified catalog is cached)
  --remove APP     move APP to the Trash; its data stays
  --background     the daily check: skipped on a metered connection or in power
                   saver mode; notifies what is new and, when chosen in the window,
                   installs updates of apps that are not running
Exit status: 0 when everything asked was done, 1 when something was refused,
2 for a wrong command line.
</source>
        <extracomment>%1 is the list of the apps&apos; ids. Option names and APP stay as they are typed; the descriptions line up in their column.</extracomment>
        <translation>Befehle (ohne Bildschirm; APP ist die Kennung einer App, wie sie die zweite Spalte
von --list zeigt: %1):
  --list           jede App zeigen, ihre installierte Version und was ihr angeboten
                   wird, nach dem letzten geprüften Katalog
  --check          zuerst beim Release-Server suchen; allein: suchen und auflisten
  --install APP    APP installieren
  --update APP     APP aktualisieren; eine laufende Kopie wird nie geschlossen
  --update-all     jede installierte App aktualisieren, für die es ein Update gibt
                   (diese drei suchen zuerst, wenn kein geprüfter Katalog gespeichert ist)
  --remove APP     APP in den Papierkorb legen; ihre Daten bleiben
  --background     die tägliche Suche: ausgelassen bei getakteter Verbindung oder im
                   Energiesparmodus; meldet Neues und installiert, wenn im Fenster
                   gewählt, Updates von Apps, die nicht laufen
Exit-Status: 0, wenn alles Verlangte erledigt ist, 1, wenn etwas abgelehnt wurde,
2 bei einer falschen Befehlszeile.
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Täglich nach Updates suchen</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Updates automatisch installieren</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>Die tägliche Suche braucht das systemd des Benutzers, das in dieser Sitzung nicht läuft.</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>Die tägliche Suche ist in systemd maskiert. Mit „systemctl --user unmask tesmo-apps-check.timer“ kann tesmo Apps sie einschalten.</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>Den Timer der täglichen Suche ersetzt eine eigene Unit in systemd; sie bestimmt, wann er läuft.</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>Das Delta des Updates ließ sich nicht anwenden.</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>Das Delta des Updates hat die Integritätsprüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>das Delta hat %1 Byte, der Katalog nennt %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>die SHA-256 des Deltas ist %1, der Katalog nennt %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>Der Download ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>Die Download-Bibliothek libcurl ließ sich nicht laden.</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>Der Download ist fehlgeschlagen oder hat seine Grenze überschritten. Suchen Sie erneut nach Updates.</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>Der Release-Server %1 wurde nicht gefunden. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>Der Release-Server wurde nicht gefunden. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>Die Verbindung zum Release-Server %1 wurde abgelehnt oder kam nicht zustande.</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>Die Verbindung zum Release-Server wurde abgelehnt oder kam nicht zustande.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>Die Verbindung zum Release-Server %1 hat das Zeitlimit überschritten oder stockt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>Die Verbindung zum Release-Server hat das Zeitlimit überschritten oder stockt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>Das Zertifikat des Release-Servers %1 ließ sich nicht prüfen.</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>Das Zertifikat des Release-Servers ließ sich nicht prüfen.</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>Eine sichere Verbindung zum Release-Server %1 kam nicht zustande.</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>Eine sichere Verbindung zum Release-Server kam nicht zustande.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>Die Verbindung zum Release-Server %1 wurde unterbrochen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>Die Verbindung zum Release-Server wurde unterbrochen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Es werden nur HTTPS-Adressen heruntergeladen.</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>Die Download-Adresse ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>Für den Download ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>Der Download vom Release-Server %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>Der Download vom Release-Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>beim Abrufen von %1</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>keine HTTP-Antwort</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>HTTP-Status %1, erwartet 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>%1 Byte angekündigt, höchstens %2</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>mehr als %1 Byte kamen an, höchstens %1</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>der Inhalt ist leer</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>Die zusätzliche CA-Datei enthält kein Zertifikat.</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>kein PEM-Zertifikat in %1</translation>
    </message>
</context>
<context>
    <name>DownloadSize</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the size of the delta, %2 the size of the whole archive it stands in for.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation>es ist ein Gerät, eine Pipe oder ein Socket</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>das Dokument</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>eine Zahl mit Nachkommastellen oder Exponent</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>ein unbekannter Wert</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet %1, gefunden %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>der Schlüssel kommt in seinem Objekt zweimal vor</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>es ist kein JSON (Syntaxfehler bei Byte %1)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>es enthält eine Zahl außerhalb jedes Bereichs</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>die ganze Zahl %1 liegt außerhalb des vorzeichenbehafteten 64-Bit-Bereichs</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>die Zahl liegt außerhalb des vorzeichenbehafteten 64-Bit-Bereichs</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>der Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>Verwendung nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>%1 lässt sich nicht verwenden: %2.</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht für %2 verwenden: %3.</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>Öffnen nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 öffnen: %3.</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>Anlegen nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>%1 lässt sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht als %2 anlegen: %3.</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>Der Ordner lässt sich nicht anlegen: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>Der Ordner %1 lässt sich nicht als %2 anlegen: %3.</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>Lesen nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 lesen: %3.</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>Der Ordner lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Der Ordner %1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>Der Ordner %1 lässt sich nicht nach %2 lesen: %3.</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>Schreiben nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 schreiben: %3.</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>Sperren nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>%1 lässt sich nicht sperren: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht für %2 sperren: %3.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>Die Berechtigungen lassen sich nicht setzen: %1.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>Die Berechtigungen von %1 lassen sich nicht setzen: %2.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>Die Berechtigungen von %1 lassen sich nicht auf %2 setzen: %3.</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>Kopieren nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>%1 lässt sich nicht kopieren: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 kopieren: %3.</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>Verschieben nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>%1 lässt sich nicht verschieben: %2.</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 verschieben: %3.</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>Austauschen nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>%1 lässt sich nicht austauschen: %2.</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>%1 lässt sich nicht mit %2 austauschen: %3.</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>Entfernen nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>%1 lässt sich nicht entfernen: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>%1 lässt sich nicht nach %2 entfernen: %3.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>dort ist schon etwas</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil seines Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>es wird verwendet</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>es liegt auf einem anderen Dateisystem</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>es ist vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>Das System konnte eine Anfrage nicht ausführen: %1.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>tesmo Apps findet Ihren Benutzerordner nicht.</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME ist „%1“, kein absoluter Pfad</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME ist nicht gesetzt, und die Benutzerdatenbank nennt „%1“, keinen absoluten Pfad</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME ist nicht gesetzt, und die Benutzerdatenbank nennt keinen Benutzerordner für Benutzer %1</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>der Benutzerordner wäre „%1“, die Wurzel des Dateisystems</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>Das Programm der App lässt sich nicht starten. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>Maschine %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1 (64 Bit, Little-Endian)</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1 (64 Bit, Big-Endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1 (32 Bit, Little-Endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1 (32 Bit, Big-Endian)</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 ist eine beschädigte ELF-Datei, kein Programm</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 ist eine ELF-Objektdatei, kein Programm</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 ist ein ELF-Core-Dump, kein Programm</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 ist eine ELF-Datei vom Typ %2, kein Programm</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 ist ein ELF-Programm für %2, erwartet eins für %3</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 ist ein Skript, dessen #!-Zeile keinen Interpreter nennt, kein Programm</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 ist ein Skript, dessen #!-Zeile länger als %2 Byte ist, kein Programm</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 ist ein Skript, dessen #!-Zeile „%2“ nennt, keinen absoluten Interpreterpfad</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 ist eine leere Datei, kein Programm</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 ist eine Textdatei ohne #!-Zeile, kein Programm</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 ist weder ein ELF-Programm noch ein Skript mit #!-Zeile, kein Programm</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 ist ein symbolischer Link, erwartet eine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 ist ein Ordner, erwartet eine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 ist eine Spezialdatei, erwartet eine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 hat den Modus %2, erwartet einen mit dem Ausführungsbit des Eigentümers</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>in Info.plist fehlt %1</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable „%1“ ist kein Dateiname in Contents/MacOS</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>Nicht vertrauenswürdige Release-Adresse.</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>das Archiv hat %1 Byte, das Release nennt %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>die SHA-256 des Archivs ist %1, das Release nennt %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>Lokales Build</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>Die Integritätsprüfung des Downloads ist fehlgeschlagen. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>%1 bleibt: %2 enthält keine Kopie der App, deren Signatur sich prüfen lässt.</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>Eine andere Installation läuft. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>Der App-Ordner ist kein gewöhnlicher Ordner.</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>Ein neueres Build ist installiert. Downgrades sind gesperrt.</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>Eine fremde App belegt den Installationsort.</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>Identität oder Version der App weicht von ihrem signierten Release ab.</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>App-Signatur abgelehnt. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist fehlt oder ist keine Property List</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 „%2“, das Release nennt „%3“</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>Geprüftes Release wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>Herunterladen · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>Die App ließ sich nicht schließen. Sichern und beenden Sie sie, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>Die App ist noch offen. Sichern und beenden Sie sie, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>Läuft …</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Wird geprüft und installiert …</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>Wird in den Papierkorb gelegt …</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 liegt im Papierkorb.</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>%1 installiert.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Update abgebrochen. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>Herunterladen · %1 von %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>das Vorschaubild lässt sich nicht nach %1 schreiben</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps läuft schon, antwortet aber nicht</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>kein Bildschirm gefunden; --snapshot PFAD schreibt auch ohne ein Vorschaubild</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Removal</name>
    <message>
        <source>%1 was moved to the Trash only in part: %2 went; %3 could not be moved and stays.</source>
        <translation>%1 kam nur zum Teil in den Papierkorb: %2 ist dort; %3 ließ sich nicht verschieben und bleibt.</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 ließ sich nicht in den Papierkorb legen.</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>kein Papierkorb: HOME ist nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>Bundle nicht lesbar</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>ungültige Signaturdatei</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>ungültige Anforderung</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>ungültige Flags</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>ungültige Signatur</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>Anforderung nicht erfüllt</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>ungültiges Manifest</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>Ressource hinzugefügt</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>Ressource fehlt</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>Ressource geändert</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>unzulässiger Eintrag</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>Die Ordner des Bundles sind zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>Codesignatur: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>signiert mit Zertifikat %1, dieses Build vertraut %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>signiert als %1, erwartet %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Kein geprüftes Release gespeichert. Suchen Sie nach Updates.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Update abgebrochen. Die installierte App bleibt.</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>beschädigt: Prüfung schlägt fehl (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>kein geprüftes Release gespeichert</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>Warten, bis eine andere Installation fertig ist …
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>Signierte Releases werden gesucht …</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>Gesucht am %1.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Gespeicherte Apps bleiben verfügbar.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 ist schon installiert.</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 ist aktuell.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles ist aktuell.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 ist beschädigt: Die Prüfung schlägt fehl. --install %2 ersetzt es durch das geprüfte Release.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 läuft. Beenden Sie es zum Aktualisieren.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>%1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>%1 wird heruntergeladen · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>%1 wird heruntergeladen · %2 von %3 (%4 %)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Wird geprüft und installiert …</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>%1 von %2 auf %3 aktualisiert.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installiert.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 ließ sich nicht in den Papierkorb legen.</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>kein Datenordner: HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 läuft. Beenden Sie es, um es in den Papierkorb zu legen.</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>%1 liegt im Papierkorb.</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>die Ausgabe lässt sich nicht schreiben (%1); die Befehle laufen ohne sie weiter.
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>zum Installieren: %1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Update verfügbar: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Heruntergeladen: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 ist bereit zum Aktualisieren.</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 ist bereit zum Installieren.</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>Eine App ist bereit in tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>Apps sind bereit in tesmo Apps</numerusform>
            <numerusform>Apps sind bereit in tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>tesmo Apps öffnen</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>Installierte Kopie: Ihre Codesignatur wird geprüft …</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>Installierte Kopie: Ihre Codesignatur passt jetzt zum Zertifikat des Herstellers.</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>Installierte Kopie: Ihre Codesignatur passt nicht zum Zertifikat des Herstellers.</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>Signierter Katalog, Revision %1, gültig bis %2.</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>Kein geprüfter Katalog gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>Release %1, Build %2, %3 Byte.</numerusform>
            <numerusform>Release %1, Build %2, %3 Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>Der Katalog führt kein Release dieser App.</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>Nicht installiert.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>Installierte Apps laufen auch offline.</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 im Browser öffnen</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>tesmo Apps beenden</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>Suche …</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Updates werden gesucht …</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Geprüfte Releases von %1</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>Vorschau. Keine Netzanfragen, keine Installationen.</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>Installiert: %1 · Update verfügbar</translation>
    </message>
</context>
</TS>
