<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <extracomment>%1 is the size received so far.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resource added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install available: %1</source>
        <extracomment>A column of --list; %1 is a version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update available: %1</source>
        <extracomment>A column of --list; %1 is a version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
