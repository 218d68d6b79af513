<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>Finalizando la instalación. Espere, por favor.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>Archivo comprimido de la app truncado.</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>Directorio ZIP no válido.</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>Directorio ZIP no admitido o excesivo.</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>Entrada ZIP no válida.</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>Ruta ZIP insegura o duplicada.</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>Los enlaces y los archivos especiales no se admiten en los archivos comprimidos de apps.</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>La app expandida supera su límite de disco.</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>Cabecera ZIP local no válida.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>Cabeceras ZIP incoherentes.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>Ruta o datos ZIP incoherentes.</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>Entradas ZIP inesperadas.</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>el campo extra Unicode Path de la cabecera central difiere de su nombre</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>el campo extra Unicode Path de la cabecera local difiere de su nombre</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>el campo extra Unicode Comment de la cabecera central difiere de su comentario</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>el campo extra Unicode Comment de la cabecera local difiere de su comentario</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>la ruta aparece dos veces</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>la ruta es a la vez un archivo y una carpeta</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>está dentro de %1, que es un archivo</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>más de %1 carpetas, o más de %2 bytes contando cada carpeta como %3</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>el tamaño expandido supera los %1 bytes</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>%1 bytes del directorio siguen a sus %2 registros</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>una carpeta declara datos, que la extracción no puede escribir</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 bytes, menos que un registro final</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>ningún registro final termina justo al final del archivo</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>el comentario del archivo comprimido contiene otra firma de registro final en el desplazamiento %1</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>el archivo comprimido ocupa varios discos</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 entradas, no de 1 a %2</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>el registro final cuenta %1 registros en este disco y %2 en total</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>un directorio de %1 bytes, más de %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>el directorio termina en el desplazamiento %1, el registro final empieza en %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>no hay ningún registro central en el desplazamiento %1 del directorio</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>el registro central en el desplazamiento %1 del directorio sobrepasa su final</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>está cifrada</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>el método de compresión %1 no es ni stored (0) ni deflated (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>empieza en otro disco</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>el nombre no está en UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>el nombre no es una ruta simple de como máximo %1 bytes dentro de %2</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>su modo Unix %1 no es ni de archivo ni de carpeta</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>un nombre que termina en &quot;/&quot; tiene el modo de un archivo</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>su cabecera local en el desplazamiento %1 no termina antes del directorio</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>el nombre local %1 difiere del central</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>sus datos llegarían al directorio en el desplazamiento %1</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>el archivo comprimido terminó durante la lectura</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>no hay ninguna cabecera local en el desplazamiento %1</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>los indicadores locales %1 difieren de los centrales %2</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>el método local %1 difiere del central %2</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>la longitud del nombre local %1 difiere de la central %2</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>el CRC-32 local %1 difiere del central %2</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>el tamaño comprimido local %1 difiere del central %2</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>el tamaño sin comprimir local %1 difiere del central %2</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>ningún descriptor de datos con el CRC-32 y los tamaños centrales sigue a sus datos en el desplazamiento %1</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>su cabecera local en el desplazamiento %1 está dentro de la entrada anterior, que termina en %2</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>%1 bytes en el desplazamiento %2 antes de su cabecera local no pertenecen a ninguna entrada</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>%1 bytes en el desplazamiento %2 antes del directorio no pertenecen a ninguna entrada</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>No se pudo extraer esta app.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>un nombre que termina en &quot;/&quot; no se puede escribir como archivo</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>una carpeta no puede contener datos</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>la ruta es a la vez un archivo y una carpeta, está dentro de un archivo o aparece dos veces</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>los descompresores no pudieron iniciarse</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>el CRC-32 de los datos es %1, la entrada indica %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>al establecer su modo</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>al leer su estado</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>al escribirla</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>al leer el archivo comprimido</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>el archivo comprimido termina antes que los datos de la entrada: cambió después de validarse</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>los tamaños de una entrada stored difieren</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>los datos no son un flujo deflate de los %1 bytes declarados</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>el descompresor no pudo iniciarse</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>los datos no son un flujo deflate</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>los datos se expanden a más de los %1 bytes declarados</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>el flujo deflate de los datos está cortado</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>los datos se expanden a %1 bytes, no a los %2 declarados</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>al crear la carpeta</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>al crear el archivo</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>al abrir la carpeta</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>al establecer el modo de la carpeta</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>entrada %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>Se instaló %1 %2.</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 está en ejecución: %1 %2 se instalará cuando se cierre.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>La copia de %1 está dañada: no supera la verificación. Abra tesmo Apps para reinstalarla.</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>Una app necesita reparación en tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>Varias apps necesitan reparación en tesmo Apps</numerusform>
            <numerusform>Varias apps necesitan reparación en tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>tesmo Apps actualizó una app</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps actualizó varias apps</numerusform>
            <numerusform>tesmo Apps actualizó varias apps</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>Se omitió la búsqueda diaria: el modo de ahorro de energía está activado.</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>Se omitió la búsqueda diaria: la conexión es de uso medido.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Cancelar la instalación de %1</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Instalando %1…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 está al día</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 no está disponible</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>Comprobando la versión instalada…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>Descarga de %1</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover a la Papelera…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>No hay ninguna versión publicada verificada en caché. Busque actualizaciones.</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Descargar, verificar e instalar %1 en ~/Applications. Se respetan los avisos para guardar.</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>Versión instalada: %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalada</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Al día</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>Esta copia está dañada: no supera la verificación. «Reinstalar» la sustituye por la versión publicada verificada y la mueve a la Papelera.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>Leyendo la versión instalada…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>Esta versión publicada no es compatible con este equipo.</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Actualización disponible: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>Correo y calendarios. Velocidad nativa, controles clásicos.</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>Bifurcación de Lettrova con tema propio. Independiente de la app oficial.</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>Instalar, abrir y actualizar las apps de tesmo.</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>El catálogo de actualizaciones es demasiado grande.</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>Firma de la actualización rechazada. Se conservaron las apps instaladas.</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>Este catálogo está caducado, es más antiguo que un catálogo de confianza o no es válido.</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>Metadatos de la versión publicada de la app no válidos.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 con más de %2 caracteres</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>compilación %1, como mínimo 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes %1, se esperaba de 1 a %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 no tiene 64 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures está vacío, se esperaba arm64 o x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>arquitectura &quot;%1&quot;, se esperaba arm64 o x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>delta desde la compilación %1: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>se esperaba una compilación de 1 a %1</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>aparece dos veces</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>esquema %1, se esperaba 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>la revisión %1 es anterior a la revisión de confianza %2</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>caducó en este segundo</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>caducó hace %1</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>caduca en %1 días, como máximo %2</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>caduca en %n día, como máximo %1</numerusform>
            <numerusform>caduca en %n días, como máximo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n versión publicada, como máximo %1</numerusform>
            <numerusform>%n versiones publicadas, como máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>dos versiones publicadas de %1</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>tres versiones publicadas de %1</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 bytes, como máximo %2</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>la carga útil no está en Base64 estándar</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>la firma no está en Base64 estándar</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>la firma no se verifica con la clave %1</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>la firma no se verifica con ninguna de las claves %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>&quot;%1&quot; no es una dirección</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>esquema %1, se esperaba https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>esquema (ninguno), se esperaba https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>sin host, se esperaba %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>host %1, se esperaba %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>puerto %1, se esperaba ninguno o 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>un nombre de usuario, se esperaba ninguno</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>un fragmento #%1, se esperaba ninguno</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>una consulta ?%1, se esperaba ninguna</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>ruta %1, se esperaba una ruta dentro de %2</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>la ruta %1 contiene un componente &quot;..&quot;</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>un escape con porcentaje en la dirección, se esperaba ninguno</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>el texto no es una app gestionada</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>el texto no es una URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n delta, como máximo %1</numerusform>
            <numerusform>%n deltas, como máximo %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>Buscando versiones publicadas firmadas…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La búsqueda de actualizaciones falló.</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>Última búsqueda: %1. Seleccione «Actualizar» o «Instalar».</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Las apps en caché siguen disponibles.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>¿Cerrar %1 y moverla a la Papelera?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>Guarde el trabajo abierto en el aviso de la propia app.</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>Cerrar y mover a la Papelera</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>¿Cerrar %1 y actualizarla?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>Guarde el trabajo abierto en el aviso de la propia app. Se volverá a abrir después de la instalación.</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>Cerrar y actualizar</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>¿Mover %1 a la Papelera?</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>Sus datos y ajustes se quedan donde están. La app se puede recuperar de la Papelera o volver a instalar.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la Papelera</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>Uso: tesmo-apps [--snapshot RUTA]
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
        <translation>Muestra las apps de %1, las instala y actualiza en ~/Applications y las abre.
Un segundo inicio trae al frente la ventana en ejecución.

Opciones:
  --snapshot RUTA  escribe una imagen de vista previa de la ventana en RUTA como
                   PNG y sale; no necesita pantalla, no hace ninguna solicitud de
                   red ni ninguna instalación
  -h, --help       muestra esta ayuda y sale
  --version        muestra la versión y sale
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>opción desconocida &apos;%1&apos; con un comando</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 y %2 no se pueden combinar</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 necesita una app: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>app desconocida &apos;%1&apos;; apps: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background busca por sí mismo; no admite --check</translation>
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
        <translation>Comandos (no necesitan pantalla; APP es el identificador de una app, tal como lo
muestra la segunda columna de --list: %1):
  --list           muestra cada app, su versión instalada y lo que se le ofrece,
                   según el último catálogo verificado
  --check          busca primero en el servidor de versiones; por sí solo, busca
                   y lista
  --install APP    instala APP
  --update APP     actualiza APP; una copia en ejecución nunca se cierra
  --update-all     actualiza cada app instalada que tenga una actualización
                   (estos tres buscan primero si no hay ningún catálogo
                   verificado en caché)
  --remove APP     mueve APP a la Papelera; sus datos se conservan
  --background     la búsqueda diaria: se omite con una conexión de uso medido o
                   en modo de ahorro de energía; avisa de las novedades y, si se
                   eligió en la ventana, instala las actualizaciones de las apps
                   que no están en ejecución
Estado de salida: 0 si se hizo todo lo pedido, 1 si se rechazó algo,
2 si la línea de comandos es incorrecta.
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Buscar actualizaciones a diario</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Instalar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>La búsqueda diaria necesita el systemd del usuario, que no se ejecuta en esta sesión.</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>La búsqueda diaria está enmascarada en systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; permite que tesmo Apps la active.</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>El temporizador de la búsqueda diaria está reemplazado por una unidad propia en systemd, que decide cuándo se ejecuta.</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>No se pudo aplicar el delta de la actualización.</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>El delta de la actualización no superó su comprobación de integridad.</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>el delta tiene %1 bytes, el catálogo indica %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>el SHA-256 del delta es %1, el catálogo indica %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>No se pudo iniciar la descarga.</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>No se pudo cargar la biblioteca de descarga libcurl.</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>La descarga falló o superó su límite. Vuelva a buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>No se encontró el servidor de versiones %1. Compruebe la conexión a internet.</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>No se encontró el servidor de versiones. Compruebe la conexión a internet.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>La conexión con el servidor de versiones %1 se rechazó o no se pudo establecer.</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>La conexión con el servidor de versiones se rechazó o no se pudo establecer.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>La conexión con el servidor de versiones %1 agotó el tiempo de espera o se detuvo. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>La conexión con el servidor de versiones agotó el tiempo de espera o se detuvo. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>No se pudo verificar el certificado del servidor de versiones %1.</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>No se pudo verificar el certificado del servidor de versiones.</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>No se pudo establecer una conexión segura con el servidor de versiones %1.</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>No se pudo establecer una conexión segura con el servidor de versiones.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>Se interrumpió la conexión con el servidor de versiones %1. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>Se interrumpió la conexión con el servidor de versiones. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Solo se descargan direcciones HTTPS.</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>La dirección de descarga no es una dirección válida.</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>No hay memoria suficiente para la descarga.</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>Falló la descarga desde el servidor de versiones %1.</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>Falló la descarga desde el servidor de versiones.</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>al obtener %1</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>sin respuesta HTTP</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>estado HTTP %1, se esperaba 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>anunció %1 bytes, como máximo %2</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>llegaron más de %1 bytes, como máximo %1</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>el cuerpo está vacío</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>El archivo de CA adicional no contiene ningún certificado.</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>no hay ningún certificado PEM en %1</translation>
    </message>
</context>
<context>
    <name>DownloadSize</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the size of the delta, %2 the size of the whole archive it stands in for.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation>es un dispositivo, una tubería o un socket</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>el documento</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>un booleano</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>un entero</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>un número con decimales o exponente</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>un valor desconocido</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>se esperaba %1, se encontró %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>la clave aparece dos veces en su objeto</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>no es JSON (error de sintaxis en el byte %1)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>contiene un número fuera de todo rango</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>el entero %1 está fuera del rango de 64 bits con signo</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>el número está fuera del rango de 64 bits con signo</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>falta la clave</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>No se puede usar: %1.</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>No se puede usar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>No se puede usar %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>No se puede abrir: %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>No se puede abrir %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>No se puede crear: %1.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>No se puede crear %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>No se puede crear %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>No se puede crear la carpeta: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>No se puede crear la carpeta %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>No se puede leer: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>No se puede leer %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>No se puede leer la carpeta: %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>No se puede leer la carpeta %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>No se puede escribir: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>No se puede escribir %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>No se puede bloquear: %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>No se puede bloquear %1: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>No se puede bloquear %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>No se pueden establecer los permisos: %1.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>No se pueden establecer los permisos de %1: %2.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>No se pueden establecer los permisos de %1 en %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>No se puede copiar: %1.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>No se puede copiar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>No se puede copiar %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>No se puede mover: %1.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>No se puede mover %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>No se puede mover %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>No se puede intercambiar: %1.</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>No se puede intercambiar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>No se puede intercambiar %1 con %2: %3.</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>No se puede eliminar: %1.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>No se puede eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>No se puede eliminar %1 en %2: %3.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>ya hay algo ahí</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>una parte de su ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se agotó la cuota de disco</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está en uso</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>está en otro sistema de archivos</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>no está disponible temporalmente</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>El sistema no pudo completar una solicitud: %1.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Se canceló la operación.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>La operación falló.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>tesmo Apps no encuentra su carpeta personal.</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME es &quot;%1&quot;, no una ruta absoluta</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME no está definida y la base de datos de contraseñas indica &quot;%1&quot;, no una ruta absoluta</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME no está definida y la base de datos de contraseñas no indica ninguna carpeta personal para el usuario %1</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>la carpeta personal sería &quot;%1&quot;, la raíz del sistema de archivos</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>El programa de la app no puede iniciarse. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>máquina %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1 (64 bits, little-endian)</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1 (64 bits, big-endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1 (32 bits, little-endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1 (32 bits, big-endian)</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 es un archivo ELF dañado, no un programa</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 es un archivo objeto ELF, no un programa</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 es un volcado de memoria ELF, no un programa</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 es un archivo ELF de tipo %2, no un programa</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 es un ejecutable ELF para %2, se esperaba uno para %3</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 es un script cuya línea #! no indica ningún intérprete, no un programa</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 es un script cuya línea #! tiene más de %2 bytes, no un programa</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 es un script cuya línea #! indica &quot;%2&quot;, no una ruta absoluta de intérprete</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 es un archivo vacío, no un programa</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 es un archivo de texto sin línea #!, no un programa</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 no es ni un ejecutable ELF ni un script con línea #!, no un programa</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 es un enlace simbólico, se esperaba un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 es una carpeta, se esperaba un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 es un archivo especial, se esperaba un archivo normal</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 tiene el modo %2, se esperaba uno con el bit de ejecución del propietario</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>a Info.plist le falta %1</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable &quot;%1&quot; no es un nombre de archivo en Contents/MacOS</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>Dirección de versión publicada no fiable.</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>el archivo comprimido tiene %1 bytes, la versión publicada indica %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>el SHA-256 del archivo comprimido es %1, la versión publicada indica %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>Compilación local</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>Falló la comprobación de integridad de la descarga. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>Se conservó %1: %2 no contiene ninguna copia de la app cuya firma se verifique.</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>Hay otra instalación en curso. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>La carpeta de la app no es un directorio normal.</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>Hay una compilación más reciente instalada. No se permite volver a una anterior.</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>Una app ajena ocupa la ubicación de instalación.</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>La identidad o la versión de la app difieren de su versión publicada firmada.</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>Firma de la app rechazada. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist falta o no es una lista de propiedades</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 &quot;%2&quot;, la versión publicada indica &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>Descargando la versión publicada verificada…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>Descargando · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>No se pudo cerrar la app. Guarde el trabajo, cierre la app y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>La app sigue abierta. Guarde el trabajo, cierre la app y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Verificando e instalando…</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>Moviendo a la Papelera…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 se movió a la Papelera.</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>%1 instalada.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Actualización cancelada. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>Descargando · %1 de %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>no se puede escribir la imagen de vista previa en %1</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps ya está en ejecución, pero no responde</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>no se encontró ninguna pantalla; --snapshot RUTA escribe una imagen de vista previa sin ella</translation>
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
        <translation>%1 solo se movió en parte a la Papelera: %2 se movió; %3 no se pudo mover y se queda.</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 no está instalada.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>No se pudo mover %1 a la Papelera.</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>no hay carpeta de papelera: HOME no está definida</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>servicio no disponible</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>paquete ilegible</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>sin firmar</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>archivo de firma no válido</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>requisito no válido</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>indicadores no válidos</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>firma no válida</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>requisito no cumplido</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>manifiesto no válido</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>recurso añadido</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>falta un recurso</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>recurso modificado</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>entrada prohibida</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>Las carpetas del paquete están anidadas a demasiada profundidad.</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>firma de código: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>firmado con el certificado %1, esta compilación confía en %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>firmado como %1, se esperaba %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>No hay ninguna versión publicada verificada en caché. Busque actualizaciones.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Actualización cancelada. Se conservó la app instalada.</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>al día</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>dañada: no supera la verificación (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>no hay ninguna versión publicada verificada en caché</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>Esperando a que termine otra instalación…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>Buscando versiones publicadas firmadas…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>Última búsqueda: %1.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Las apps en caché siguen disponibles.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>no instalada</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 no está instalada.</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 ya está instalada.</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 está al día.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Todo está al día.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>La copia de %1 está dañada: no supera la verificación. --install %2 la sustituye por la versión publicada verificada.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 está en ejecución. Salga de la app para actualizarla.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Descargando %1…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>Descargando %1 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>Descargando %1 · %2 de %3 (%4 %)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Verificando e instalando…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>%1 se actualizó de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 instalada.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>No se pudo mover %1 a la Papelera.</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>no hay carpeta de datos: HOME no está definida</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 está en ejecución. Salga de la app para moverla a la Papelera.</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>%1 se movió a la Papelera.</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>no se puede escribir la salida (%1); los comandos continúan sin ella.
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>para instalar: %1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>actualización disponible: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Descargado: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 está lista para actualizarse.</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 está lista para instalarse.</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>Una app está lista en tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>Hay apps listas en tesmo Apps</numerusform>
            <numerusform>Hay apps listas en tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>Abrir tesmo Apps</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>Copia instalada: verificando su firma de código…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>Copia instalada: su firma de código se verifica ahora con el certificado del fabricante.</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>Copia instalada: su firma de código no se verifica con el certificado del fabricante.</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>Catálogo firmado, revisión %1, válido hasta el %2.</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>No hay ningún catálogo verificado en caché.</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>Versión publicada %1, compilación %2, %3 byte.</numerusform>
            <numerusform>Versión publicada %1, compilación %2, %3 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>Desde %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>El catálogo no incluye ninguna versión publicada de esta app.</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>No instalada.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>Las apps instaladas funcionan sin conexión.</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Abrir %1 en el navegador</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>Salir de tesmo Apps</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Versiones publicadas verificadas de %1</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>Vista previa. Sin solicitudes de red ni instalaciones.</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>Versión instalada: %1 · actualización disponible</translation>
    </message>
</context>
</TS>
