<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>Fin de l&apos;installation. Veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>Archive de l&apos;app tronquée.</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>Répertoire ZIP non valide.</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>Répertoire ZIP non pris en charge ou trop grand.</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>Entrée ZIP non valide.</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>Chemin ZIP dangereux ou en double.</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>Les liens et les fichiers spéciaux ne sont pas pris en charge dans les archives d&apos;app.</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>L&apos;app décompressée dépasse sa limite d&apos;espace disque.</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>En-tête ZIP local non valide.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>En-têtes ZIP incohérents.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>Chemin ou données ZIP incohérents.</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>Entrées ZIP inattendues.</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>le champ supplémentaire Unicode Path de l&apos;en-tête central diffère de son nom</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>le champ supplémentaire Unicode Path de l&apos;en-tête local diffère de son nom</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>le champ supplémentaire Unicode Comment de l&apos;en-tête central diffère de son commentaire</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>le champ supplémentaire Unicode Comment de l&apos;en-tête local diffère de son commentaire</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>le chemin figure deux fois</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>le chemin est à la fois un fichier et un dossier</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>elle se trouve dans %1, qui est un fichier</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>plus de %1 dossiers, ou plus de %2 octets en comptant chaque dossier pour %3</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>la taille décompressée dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>%1 octets du répertoire suivent ses %2 enregistrements</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>un dossier déclare des données, que l&apos;extraction ne peut pas écrire</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 octets, moins qu&apos;un enregistrement de fin</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>aucun enregistrement de fin ne se termine exactement à la fin du fichier</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>le commentaire de l&apos;archive contient une autre signature d&apos;enregistrement de fin à la position %1</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>l&apos;archive s&apos;étend sur plusieurs disques</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 entrées, et non de 1 à %2</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>l&apos;enregistrement de fin compte %1 enregistrements sur ce disque et %2 au total</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>un répertoire de %1 octets, plus de %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>le répertoire se termine à la position %1, l&apos;enregistrement de fin commence à %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>aucun enregistrement central à la position %1 du répertoire</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>l&apos;enregistrement central à la position %1 du répertoire dépasse sa fin</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>elle est chiffrée</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>la méthode de compression %1 n&apos;est ni stockée (0) ni deflate (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>elle commence sur un autre disque</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>le nom n&apos;est pas en UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>le nom n&apos;est pas un simple chemin d&apos;au plus %1 octets dans %2</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>son mode Unix %1 n&apos;est ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>un nom qui se termine par «&#xa0;/&#xa0;» a le mode d&apos;un fichier</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>son en-tête local à la position %1 ne se termine pas avant le répertoire</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>le nom local %1 diffère du nom central</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>ses données atteindraient le répertoire à la position %1</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>l&apos;archive s&apos;est terminée pendant la lecture</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>aucun en-tête local à la position %1</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>les indicateurs locaux %1 diffèrent des indicateurs centraux %2</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>la méthode locale %1 diffère de la méthode centrale %2</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>la longueur de nom locale %1 diffère de la longueur centrale %2</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>le CRC-32 local %1 diffère du CRC-32 central %2</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>la taille compressée locale %1 diffère de la taille centrale %2</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>la taille non compressée locale %1 diffère de la taille centrale %2</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>aucun descripteur de données avec le CRC-32 et les tailles centraux ne suit ses données à la position %1</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>son en-tête local à la position %1 se trouve dans l&apos;entrée précédente, qui se termine à %2</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>%1 octets à la position %2 avant son en-tête local n&apos;appartiennent à aucune entrée</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>%1 octets à la position %2 avant le répertoire n&apos;appartiennent à aucune entrée</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>Impossible d&apos;extraire cette app.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>un nom qui se termine par «&#xa0;/&#xa0;» ne peut pas être écrit comme fichier</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>un dossier ne peut pas contenir de données</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>le chemin est à la fois un fichier et un dossier, se trouve dans un fichier ou figure deux fois</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>les décompresseurs n&apos;ont pas pu démarrer</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>le CRC-32 des données est %1, l&apos;entrée indique %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>en définissant son mode</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>en lisant son état</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>en l&apos;écrivant</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>en lisant l&apos;archive</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>l&apos;archive se termine avant ses données&#xa0;: elle a changé depuis sa validation</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>les tailles d&apos;une entrée stockée diffèrent</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>les données ne sont pas un flux deflate des %1 octets déclarés</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>le décompresseur n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>les données ne sont pas un flux deflate</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>les données se décompressent en plus des %1 octets déclarés</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>le flux deflate des données est tronqué</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>les données se décompressent en %1 octets, et non les %2 déclarés</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>en créant le dossier</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>en créant le fichier</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>en ouvrant le dossier</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>en définissant le mode du dossier</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>entrée %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 a été installé.</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 est ouvert&#xa0;: %1 %2 sera installé quand il sera fermé.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 est endommagé&#xa0;: la vérification échoue. Ouvrez tesmo Apps pour le réinstaller.</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>Une app doit être réparée dans tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>Des apps doivent être réparées dans tesmo Apps</numerusform>
            <numerusform>Des apps doivent être réparées dans tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>Une app a été mise à jour par tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>Des apps ont été mises à jour par tesmo Apps</numerusform>
            <numerusform>Des apps ont été mises à jour par tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>La recherche quotidienne a été sautée&#xa0;: le mode économie d&apos;énergie est activé.</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>La recherche quotidienne a été sautée&#xa0;: la connexion est limitée.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Annuler l&apos;installation de %1</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Installation de %1…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 est à jour</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>Lecture de la version installée…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mettre à la Corbeille…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Aucune version publiée vérifiée en cache. Recherchez des mises à jour.</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Télécharger, vérifier et installer %1 dans ~/Applications. Les demandes d&apos;enregistrement sont respectées.</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>Installé&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>À jour</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>Cette copie est endommagée&#xa0;: la vérification échoue. «&#xa0;Réinstaller&#xa0;» la remplace par la version publiée vérifiée et la met à la Corbeille.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>Lecture de la version installée…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>Cette version publiée ne prend pas en charge cet ordinateur.</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Mise à jour disponible&#xa0;: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>Courrier et calendriers. Vitesse native, commandes classiques.</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>Variante de Lettrova avec thèmes. Distincte de l&apos;app officielle.</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>Installez, ouvrez et mettez à jour vos apps tesmo.</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>Le catalogue des mises à jour est trop grand.</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>Signature de la mise à jour refusée. Les apps installées ont été conservées.</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>Ce catalogue a expiré, est plus ancien qu&apos;un catalogue de confiance ou n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>Métadonnées de version publiée de l&apos;app non valides.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 plus long que %2 caractères</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>build %1, au moins 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes %1, attendu de 1 à %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 n&apos;a pas 64 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures est vide, attendu arm64 ou x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>architecture «&#xa0;%1&#xa0;», attendu arm64 ou x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>delta depuis le build %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>attendu un build de 1 à %1</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>donné deux fois</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>schema %1, attendu 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>la révision %1 est plus ancienne que la révision de confiance %2</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>a expiré à l&apos;instant</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>a expiré il y a %1</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>expire dans %1 jours, au plus %2</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>expire dans %n jour, au plus %1</numerusform>
            <numerusform>expire dans %n jours, au plus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n version publiée, au plus %1</numerusform>
            <numerusform>%n versions publiées, au plus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>deux versions publiées de %1</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>trois versions publiées de %1</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 octets, au plus %2</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>la charge utile n&apos;est pas en Base64 standard</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>la signature n&apos;est pas en Base64 standard</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>la signature ne se vérifie pas avec la clé %1</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>la signature ne se vérifie avec aucune des clés %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>schéma %1, attendu https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>schéma (aucun), attendu https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>aucun hôte, attendu %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>hôte %1, attendu %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>port %1, attendu aucun ou 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>un nom d&apos;utilisateur, attendu aucun</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>un fragment #%1, attendu aucun</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>une requête&#xa0;?%1, attendu aucune</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>chemin %1, attendu un chemin sous %2</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>le chemin %1 contient un composant «&#xa0;..&#xa0;»</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>un encodage par pourcentage dans l&apos;adresse, attendu aucun</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>le texte n&apos;est pas une app gérée</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>le texte n&apos;est pas une URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n delta, au plus %1</numerusform>
            <numerusform>%n deltas, au plus %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>Recherche des versions publiées signées…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>Recherche effectuée le %1. Choisissez «&#xa0;Mettre à jour&#xa0;» ou «&#xa0;Installer&#xa0;».</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Les apps en cache restent disponibles.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Fermer %1 et le mettre à la Corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>Enregistrez le travail en cours dans la demande de l&apos;app elle-même.</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>Fermer et mettre à la Corbeille</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Fermer %1 et le mettre à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>Enregistrez le travail en cours dans la demande de l&apos;app elle-même. Elle se rouvrira après l&apos;installation.</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>Fermer et mettre à jour</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Mettre %1 à la Corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>Ses données et ses réglages restent où ils sont. L&apos;app peut être récupérée dans la Corbeille ou réinstallée.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la Corbeille</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>Usage&#xa0;: tesmo-apps [--snapshot CHEMIN]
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
        <translation>Affiche les apps de %1, les installe et les met à jour dans ~/Applications
et les ouvre.
Un second lancement amène la fenêtre ouverte au premier plan.

Options&#xa0;:
  --snapshot CHEMIN  écrire une image d&apos;aperçu de la fenêtre en PNG dans CHEMIN
                     et quitter&#xa0;; sans écran, sans requête réseau ni installation
  -h, --help         afficher cette aide et quitter
  --version          afficher la version et quitter
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» avec une commande</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 et %2 ne peuvent pas être combinées</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 demande une app&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>app inconnue «&#xa0;%1&#xa0;»&#xa0;; apps&#xa0;: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background recherche de lui-même&#xa0;; il n&apos;accepte pas --check</translation>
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
        <translation>Commandes (sans écran&#xa0;; APP est l&apos;identifiant d&apos;une app, tel que l&apos;affiche
la deuxième colonne de --list&#xa0;: %1)&#xa0;:
  --list           afficher chaque app, sa version installée et ce qui lui est
                   proposé, d&apos;après le dernier catalogue vérifié
  --check          rechercher d&apos;abord auprès du serveur des versions&#xa0;;
                   seul&#xa0;: rechercher et lister
  --install APP    installer APP
  --update APP     mettre à jour APP&#xa0;; une copie ouverte n&apos;est jamais fermée
  --update-all     mettre à jour chaque app installée qui a une mise à jour
                   (ces trois recherchent d&apos;abord si aucun catalogue vérifié n&apos;est
                   en cache)
  --remove APP     mettre APP à la Corbeille&#xa0;; ses données restent
  --background     la recherche quotidienne&#xa0;: sautée sur connexion limitée ou en
                   mode économie d&apos;énergie&#xa0;; signale les nouveautés et, si choisi
                   dans la fenêtre, installe les mises à jour des apps fermées
Code de sortie&#xa0;: 0 si tout ce qui était demandé a été fait, 1 si quelque chose
a été refusé, 2 pour une ligne de commande erronée.
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Rechercher des mises à jour chaque jour</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Installer les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>La recherche quotidienne a besoin du systemd de l&apos;utilisateur, qui ne tourne pas dans cette session.</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>La recherche quotidienne est masquée dans systemd. «&#xa0;systemctl --user unmask tesmo-apps-check.timer&#xa0;» permet à tesmo Apps de l&apos;activer.</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>Le minuteur de la recherche quotidienne est remplacé dans systemd par une unité à vous, qui décide quand il se déclenche.</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>Le delta de la mise à jour n&apos;a pas pu être appliqué.</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>Le delta de la mise à jour a échoué au contrôle d&apos;intégrité.</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>le delta fait %1 octets, le catalogue indique %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>le SHA-256 du delta est %1, le catalogue indique %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>Le téléchargement n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>La bibliothèque de téléchargement libcurl n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>Le téléchargement a échoué ou a dépassé sa limite. Recherchez à nouveau des mises à jour.</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>Le serveur des versions %1 est introuvable. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>Le serveur des versions est introuvable. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>La connexion au serveur des versions %1 a été refusée ou n&apos;a pas pu être établie.</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>La connexion au serveur des versions a été refusée ou n&apos;a pas pu être établie.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>La connexion au serveur des versions %1 a expiré ou s&apos;est bloquée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>La connexion au serveur des versions a expiré ou s&apos;est bloquée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>Le certificat du serveur des versions %1 n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>Le certificat du serveur des versions n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>Une connexion sécurisée au serveur des versions %1 n&apos;a pas pu être établie.</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>Une connexion sécurisée au serveur des versions n&apos;a pas pu être établie.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>La connexion au serveur des versions %1 a été interrompue. Réessayez.</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>La connexion au serveur des versions a été interrompue. Réessayez.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Seules les adresses HTTPS sont téléchargées.</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>L&apos;adresse de téléchargement n&apos;est pas une adresse valide.</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>La mémoire est insuffisante pour le téléchargement.</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>Le téléchargement depuis le serveur des versions %1 a échoué.</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>Le téléchargement depuis le serveur des versions a échoué.</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>en récupérant %1</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>aucune réponse HTTP</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>statut HTTP %1, attendu 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>%1 octets annoncés, au plus %2</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>plus de %1 octets reçus, au plus %1</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>le corps est vide</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>Le fichier d&apos;autorités de certification supplémentaire ne contient aucun certificat.</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>aucun certificat PEM dans %1</translation>
    </message>
</context>
<context>
    <name>DownloadSize</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the size of the delta, %2 the size of the whole archive it stands in for.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation>c&apos;est un périphérique, un tube ou un socket</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>le document</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booléen</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entier</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>un nombre avec une partie décimale ou un exposant</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>une valeur inconnue</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>attendu %1, trouvé %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>la clé figure deux fois dans son objet</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>ce n&apos;est pas du JSON (erreur de syntaxe à l&apos;octet %1)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>il contient un nombre hors de toute plage</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>l&apos;entier %1 est hors de la plage des entiers signés 64 bits</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>le nombre est hors de la plage des entiers signés 64 bits</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>la clé est absente</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>Impossible d&apos;utiliser&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>Impossible d&apos;utiliser %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>Impossible d&apos;utiliser %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>Impossible d&apos;ouvrir&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>Impossible d&apos;ouvrir %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>Impossible de créer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>Impossible de créer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>Impossible de créer %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>Impossible de créer le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>Impossible de créer le dossier %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>Impossible de lire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>Impossible de lire %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>Impossible de lire le dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Impossible de lire le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>Impossible de lire le dossier %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>Impossible d&apos;écrire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>Impossible d&apos;écrire %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>Impossible de verrouiller&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>Impossible de verrouiller %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>Impossible de verrouiller %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>Impossible de définir les permissions&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>Impossible de définir les permissions de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>Impossible de définir les permissions de %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>Impossible de copier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>Impossible de copier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Impossible de copier %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>Impossible de déplacer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>Impossible de déplacer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>Impossible de déplacer %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>Impossible d&apos;échanger&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>Impossible d&apos;échanger %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>Impossible d&apos;échanger %1 avec %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>Impossible de supprimer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Impossible de supprimer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>Impossible de supprimer %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>quelque chose s&apos;y trouve déjà</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota du disque est épuisé</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>il est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>il se trouve sur un autre système de fichiers</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>il est temporairement indisponible</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>Le système n&apos;a pas pu traiter une demande&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>L&apos;opération a échoué.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>tesmo Apps ne trouve pas votre dossier personnel.</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME vaut «&#xa0;%1&#xa0;», qui n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME n&apos;est pas défini, et la base des mots de passe indique «&#xa0;%1&#xa0;», qui n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME n&apos;est pas défini, et la base des mots de passe n&apos;indique aucun dossier personnel pour l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>le dossier personnel serait «&#xa0;%1&#xa0;», la racine du système de fichiers</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>Le programme de l&apos;app ne peut pas démarrer. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>machine %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1 (64 bits, petit-boutiste)</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1 (64 bits, gros-boutiste)</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1 (32 bits, petit-boutiste)</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1 (32 bits, gros-boutiste)</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 est un fichier ELF endommagé, pas un programme</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 est un fichier objet ELF, pas un programme</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 est un vidage mémoire ELF, pas un programme</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 est un fichier ELF de type %2, pas un programme</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 est un exécutable ELF pour %2, attendu un pour %3</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 est un script dont la ligne #! n&apos;indique aucun interpréteur, pas un programme</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 est un script dont la ligne #! dépasse %2 octets, pas un programme</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 est un script dont la ligne #! indique «&#xa0;%2&#xa0;», pas un chemin d&apos;interpréteur absolu</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 est un fichier vide, pas un programme</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 est un fichier texte sans ligne #!, pas un programme</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 n&apos;est ni un exécutable ELF ni un script avec une ligne #!, pas un programme</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 est un lien symbolique, attendu un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 est un dossier, attendu un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 est un fichier spécial, attendu un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 a le mode %2, attendu un mode avec le bit d&apos;exécution du propriétaire</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>il manque %1 dans Info.plist</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable «&#xa0;%1&#xa0;» n&apos;est pas un nom de fichier dans Contents/MacOS</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>Adresse de version publiée non fiable.</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>l&apos;archive fait %1 octets, la version publiée indique %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>le SHA-256 de l&apos;archive est %1, la version publiée indique %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>Build local</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>Le contrôle d&apos;intégrité du téléchargement a échoué. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>%1 conservé&#xa0;: %2 ne contient aucune copie de l&apos;app dont la signature se vérifie.</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>Une autre installation est en cours. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>Le dossier de l&apos;app n&apos;est pas un dossier ordinaire.</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>Un build plus récent est installé. Le retour à une version antérieure est bloqué.</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>Une app sans rapport occupe l&apos;emplacement d&apos;installation.</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>L&apos;identité ou la version de l&apos;app diffère de sa version publiée signée.</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>Signature de l&apos;app refusée. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist est absent ou n&apos;est pas une liste de propriétés</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 «&#xa0;%2&#xa0;», la version publiée indique «&#xa0;%3&#xa0;»</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>Téléchargement de la version publiée vérifiée…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>Téléchargement · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>L&apos;app n&apos;a pas pu se fermer. Enregistrez et quittez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>L&apos;app est encore ouverte. Enregistrez et quittez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Vérification et installation…</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>Mise à la Corbeille…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 a été mis à la Corbeille.</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>%1 installé.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Mise à jour annulée. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>Téléchargement · %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>impossible d&apos;écrire l&apos;image d&apos;aperçu dans %1</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps est déjà ouvert mais ne répond pas</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>aucun écran trouvé&#xa0;; --snapshot CHEMIN écrit une image d&apos;aperçu sans écran</translation>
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
        <translation>%1 n&apos;a été mis à la Corbeille qu&apos;en partie&#xa0;: %2 y est&#xa0;; %3 n&apos;a pas pu être déplacé et reste.</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 n&apos;a pas pu être mis à la Corbeille.</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>pas de Corbeille&#xa0;: HOME n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>service indisponible</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>paquet illisible</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>non signé</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>fichier de signature non valide</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>exigence non valide</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>indicateurs non valides</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>signature non valide</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>exigence non satisfaite</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>manifeste non valide</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>ressource ajoutée</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>ressource absente</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>ressource modifiée</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>entrée interdite</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>Les dossiers du paquet sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>signature de code&#xa0;: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>signé par le certificat %1, ce build fait confiance à %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>signé en tant que %1, attendu %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Aucune version publiée vérifiée en cache. Recherchez des mises à jour.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Mise à jour annulée. L&apos;app installée a été conservée.</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>à jour</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>endommagé&#xa0;: la vérification échoue (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>aucune version publiée vérifiée en cache</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>Attente de la fin d&apos;une autre installation…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>Recherche des versions publiées signées…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>Recherche effectuée le %1.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Les apps en cache restent disponibles.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 est déjà installé.</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 est à jour.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tout est à jour.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 est endommagé&#xa0;: la vérification échoue. --install %2 le remplace par la version publiée vérifiée.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 est ouvert. Quittez-le pour le mettre à jour.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>Téléchargement de %1 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>Téléchargement de %1 · %2 sur %3 (%4&#xa0;%)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Vérification et installation…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>%1 mis à jour de %2 vers %3.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 installé.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 n&apos;a pas pu être mis à la Corbeille.</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>pas de dossier de données&#xa0;: HOME n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 est ouvert. Quittez-le pour le mettre à la Corbeille.</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>%1 a été mis à la Corbeille.</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>la sortie ne peut pas être écrite (%1)&#xa0;; les commandes continuent sans elle.
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>à installer&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>mise à jour disponible&#xa0;: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Téléchargé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 est prêt à être mis à jour.</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 est prêt à être installé.</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>Une app est prête dans tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>Des apps sont prêtes dans tesmo Apps</numerusform>
            <numerusform>Des apps sont prêtes dans tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>Ouvrir tesmo Apps</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>Copie installée&#xa0;: vérification de sa signature de code…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>Copie installée&#xa0;: sa signature de code se vérifie maintenant avec le certificat de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>Copie installée&#xa0;: sa signature de code ne se vérifie pas avec le certificat de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>Catalogue signé, révision %1, valable jusqu&apos;au %2.</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>Aucun catalogue vérifié en cache.</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>Version publiée %1, build %2, %3 octets.</numerusform>
            <numerusform>Version publiée %1, build %2, %3 octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>Depuis %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>Le catalogue ne contient aucune version publiée de cette app.</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>Non installé.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>Les apps installées fonctionnent hors ligne.</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Ouvrir %1 dans le navigateur</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>Quitter tesmo Apps</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Versions publiées vérifiées de %1</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>Aperçu. Aucune requête réseau ni installation.</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>Installé&#xa0;: %1 · mise à jour disponible</translation>
    </message>
</context>
</TS>
