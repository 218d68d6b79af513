<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>Concluindo a instalação. Aguarde.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>Arquivo compactado do app truncado.</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>Diretório ZIP inválido.</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>Diretório ZIP não suportado ou excessivo.</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>Entrada ZIP inválida.</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>Caminho ZIP inseguro ou duplicado.</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>Links e arquivos especiais não são suportados em arquivos compactados de apps.</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>O app expandido excede seu limite de disco.</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>Cabeçalho ZIP local inválido.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>Cabeçalhos ZIP inconsistentes.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>Caminho ou dados ZIP inconsistentes.</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>Entradas ZIP inesperadas.</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>o campo extra Unicode Path do cabeçalho central difere do seu nome</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>o campo extra Unicode Path do cabeçalho local difere do seu nome</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>o campo extra Unicode Comment do cabeçalho central difere do seu comentário</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>o campo extra Unicode Comment do cabeçalho local difere do seu comentário</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>o caminho aparece duas vezes</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>o caminho é ao mesmo tempo um arquivo e uma pasta</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>fica dentro de %1, que é um arquivo</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>mais de %1 pastas, ou mais de %2 bytes contando cada pasta como %3</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>o tamanho expandido passa de %1 bytes</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>%1 bytes do diretório vêm depois dos seus %2 registros</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>uma pasta declara dados, que a extração não pode gravar</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 bytes, menos que um registro final</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>nenhum registro final termina exatamente no fim do arquivo</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>o comentário do arquivo compactado contém outra assinatura de registro final no deslocamento %1</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>o arquivo compactado ocupa vários discos</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 entradas, não de 1 a %2</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>o registro final conta %1 registros neste disco e %2 no total</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>um diretório de %1 bytes, mais que %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>o diretório termina no deslocamento %1, o registro final começa em %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>nenhum registro central no deslocamento %1 do diretório</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>o registro central no deslocamento %1 do diretório passa do seu fim</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>está criptografada</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>o método de compressão %1 não é stored (0) nem deflated (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>começa em outro disco</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>o nome não está em UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>o nome não é um caminho simples de no máximo %1 bytes dentro de %2</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>seu modo Unix %1 não é de arquivo nem de pasta</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>um nome terminado em &quot;/&quot; tem o modo de um arquivo</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>seu cabeçalho local no deslocamento %1 não termina antes do diretório</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>o nome local %1 difere do central</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>seus dados chegariam ao diretório no deslocamento %1</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>o arquivo compactado terminou durante a leitura</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>nenhum cabeçalho local no deslocamento %1</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>os sinalizadores locais %1 diferem dos centrais %2</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>o método local %1 difere do central %2</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>o comprimento do nome local %1 difere do central %2</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>o CRC-32 local %1 difere do central %2</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>o tamanho compactado local %1 difere do central %2</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>o tamanho descompactado local %1 difere do central %2</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>nenhum descritor de dados com o CRC-32 e os tamanhos centrais vem depois dos seus dados no deslocamento %1</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>seu cabeçalho local no deslocamento %1 fica dentro da entrada anterior, que termina em %2</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>%1 bytes no deslocamento %2 antes do seu cabeçalho local não pertencem a nenhuma entrada</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>%1 bytes no deslocamento %2 antes do diretório não pertencem a nenhuma entrada</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>Não foi possível extrair este app.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>um nome terminado em &quot;/&quot; não pode ser gravado como arquivo</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>uma pasta não pode conter dados</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>o caminho é ao mesmo tempo um arquivo e uma pasta, fica dentro de um arquivo ou aparece duas vezes</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>os descompressores não puderam ser iniciados</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>o CRC-32 dos dados é %1, a entrada indica %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>ao definir seu modo</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>ao ler seu estado</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>ao gravá-la</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>ao ler o arquivo compactado</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>o arquivo compactado termina antes dos dados da entrada: ele mudou depois de ser validado</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>os tamanhos de uma entrada stored diferem</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>os dados não são um fluxo deflate dos %1 bytes declarados</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>o descompressor não pôde ser iniciado</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>os dados não são um fluxo deflate</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>os dados se expandem para mais que os %1 bytes declarados</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>o fluxo deflate dos dados está cortado</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>os dados se expandem para %1 bytes, não os %2 declarados</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>ao criar a pasta</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>ao criar o arquivo</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>ao abrir a pasta</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>ao definir o modo da pasta</translation>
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
        <translation>%1 %2 foi instalado.</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 está em execução: %1 %2 será instalado quando ele for encerrado.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 está danificado: não passa na verificação. Abra o tesmo Apps para reinstalá-lo.</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>Um app precisa de reparo no tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>Vários apps precisam de reparo no tesmo Apps</numerusform>
            <numerusform>Vários apps precisam de reparo no tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>O tesmo Apps atualizou um app</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>O tesmo Apps atualizou vários apps</numerusform>
            <numerusform>O tesmo Apps atualizou vários apps</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>A busca diária foi ignorada: o modo de economia de energia está ativado.</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>A busca diária foi ignorada: a conexão é limitada.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Cancelar a instalação de %1</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Instalando %1…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 está em dia</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 não está disponível</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>Lendo a versão instalada…</translation>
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
        <translation>Download de %1</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover para a Lixeira…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Nenhuma versão publicada verificada em cache. Procure atualizações.</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Baixar, verificar e instalar %1 em ~/Applications. Os avisos para salvar são respeitados.</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>Versão instalada: %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Em dia</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>Esta cópia está danificada: não passa na verificação. “Reinstalar” a substitui pela versão publicada verificada e a move para a Lixeira.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>Lendo a versão instalada…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>Esta versão publicada não é compatível com este computador.</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Atualização disponível: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>E-mail e calendários. Velocidade nativa, controles clássicos.</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>Fork do Lettrova com tema próprio. Separado do app oficial.</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>Instalar, abrir e atualizar os apps da tesmo.</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>O catálogo de atualizações é grande demais.</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>Assinatura da atualização rejeitada. Os apps instalados foram mantidos.</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>Este catálogo expirou, é mais antigo que um catálogo confiável ou é inválido.</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>Metadados da versão publicada do app inválidos.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>%1 com mais de %2 caracteres</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>compilação %1, no mínimo 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes %1, esperado de 1 a %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 não tem 64 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures está vazio, esperado arm64 ou x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>arquitetura &quot;%1&quot;, esperado arm64 ou x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>delta da compilação %1: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>esperada uma compilação de 1 a %1</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>aparece duas vezes</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>esquema %1, esperado 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>a revisão %1 é anterior à revisão confiável %2</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>expirou neste segundo</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>expirou há %1</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>expira em %1 dias, no máximo %2</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>expira em %n dia, no máximo %1</numerusform>
            <numerusform>expira em %n dias, no máximo %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n versão publicada, no máximo %1</numerusform>
            <numerusform>%n versões publicadas, no máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>duas versões publicadas de %1</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>três versões publicadas de %1</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 bytes, no máximo %2</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>a carga útil não está em Base64 padrão</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>a assinatura não está em Base64 padrão</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>a assinatura não é verificada com a chave %1</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>a assinatura não é verificada com nenhuma das chaves %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>&quot;%1&quot; não é um endereço</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>esquema %1, esperado https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>esquema (nenhum), esperado https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>sem host, esperado %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>host %1, esperado %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>porta %1, esperada nenhuma ou 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>um nome de usuário, esperado nenhum</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>um fragmento #%1, esperado nenhum</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>uma consulta ?%1, esperada nenhuma</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>caminho %1, esperado um caminho dentro de %2</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>o caminho %1 contém um componente &quot;..&quot;</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>um escape com porcentagem no endereço, esperado nenhum</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>o texto não é um app gerenciado</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>o texto não é uma URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n delta, no máximo %1</numerusform>
            <numerusform>%n deltas, no máximo %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>Procurando versões publicadas assinadas…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>A busca por atualizações falhou.</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>Última busca: %1. Selecione “Atualizar” ou “Instalar”.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Os apps em cache continuam disponíveis.</translation>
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
        <translation>Fechar %1 e movê-lo para a Lixeira?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>Salve o trabalho aberto no aviso do próprio app.</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>Fechar e mover para a Lixeira</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Fechar %1 e atualizá-lo?</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>Salve o trabalho aberto no aviso do próprio app. Ele será reaberto depois da instalação.</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>Fechar e atualizar</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Mover %1 para a Lixeira?</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>Os dados e as configurações dele ficam onde estão. O app pode ser restaurado da Lixeira ou instalado de novo.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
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
        <translation>Uso: tesmo-apps [--snapshot CAMINHO]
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
        <translation>Mostra os apps de %1, os instala e atualiza em ~/Applications e os abre.
Uma segunda execução traz a janela aberta para a frente.

Opções:
  --snapshot CAMINHO  grava uma imagem de prévia da janela em CAMINHO como PNG
                      e sai; não precisa de tela, não faz nenhuma requisição de
                      rede nem instalação
  -h, --help          mostra esta ajuda e sai
  --version           mostra a versão e sai
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>opção desconhecida &apos;%1&apos; com um comando</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 e %2 não podem ser combinados</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 precisa de um app: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>app desconhecido &apos;%1&apos;; apps: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background procura por conta própria; não aceita --check</translation>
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
        <translation>Comandos (não precisam de tela; APP é o identificador de um app, como a segunda
coluna de --list o mostra: %1):
  --list           mostra cada app, sua versão instalada e o que lhe é oferecido,
                   segundo o último catálogo verificado
  --check          procura primeiro no servidor de versões; sozinho, procura e
                   lista
  --install APP    instala APP
  --update APP     atualiza APP; uma cópia em execução nunca é fechada
  --update-all     atualiza cada app instalado que tenha uma atualização
                   (estes três procuram primeiro quando não há catálogo
                   verificado em cache)
  --remove APP     move APP para a Lixeira; seus dados ficam
  --background     a busca diária: ignorada numa conexão limitada ou no modo de
                   economia de energia; avisa o que há de novo e, quando escolhido
                   na janela, instala as atualizações dos apps que não estão em
                   execução
Status de saída: 0 quando tudo o que foi pedido foi feito, 1 quando algo foi
recusado, 2 para uma linha de comando errada.
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Procurar atualizações diariamente</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>Instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>A busca diária precisa do systemd do usuário, que não está em execução nesta sessão.</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>A busca diária está mascarada no systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; permite que o tesmo Apps a ative.</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>O temporizador da busca diária é substituído por uma unidade própria no systemd, que decide quando ele é executado.</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>Não foi possível aplicar o delta da atualização.</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>O delta da atualização falhou na verificação de integridade.</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>o delta tem %1 bytes, o catálogo indica %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>o SHA-256 do delta é %1, o catálogo indica %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>Não foi possível iniciar o download.</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>Não foi possível carregar a biblioteca de download libcurl.</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>O download falhou ou excedeu seu limite. Procure atualizações novamente.</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>O servidor de versões %1 não foi encontrado. Confira a conexão com a internet.</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>O servidor de versões não foi encontrado. Confira a conexão com a internet.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>A conexão com o servidor de versões %1 foi recusada ou não pôde ser feita.</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>A conexão com o servidor de versões foi recusada ou não pôde ser feita.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>A conexão com o servidor de versões %1 excedeu o tempo limite ou parou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>A conexão com o servidor de versões excedeu o tempo limite ou parou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor de versões %1.</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor de versões.</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor de versões %1.</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor de versões.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>A conexão com o servidor de versões %1 foi interrompida. Tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>A conexão com o servidor de versões foi interrompida. Tente novamente.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>Apenas endereços HTTPS são baixados.</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>O endereço de download não é um endereço válido.</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>Não há memória suficiente para o download.</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>O download do servidor de versões %1 falhou.</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>O download do servidor de versões falhou.</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>ao obter %1</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>sem resposta HTTP</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>status HTTP %1, esperado 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>anunciou %1 bytes, no máximo %2</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>chegaram mais de %1 bytes, no máximo %1</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>o corpo está vazio</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>O arquivo de CA adicional não contém nenhum certificado.</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>nenhum certificado PEM em %1</translation>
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
        <translation>é um dispositivo, pipe ou socket</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>o documento</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>um booleano</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>um inteiro</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>um número com fração ou expoente</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>uma string</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>um array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>um valor desconhecido</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>esperado %1, encontrado %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>a chave aparece duas vezes no seu objeto</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>não é JSON (erro de sintaxe no byte %1)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>contém um número fora de qualquer intervalo</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>o inteiro %1 está fora do intervalo de 64 bits com sinal</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>o número está fora do intervalo de 64 bits com sinal</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>a chave está faltando</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>Não é possível usar: %1.</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>Não é possível usar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>Não é possível usar %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>Não é possível abrir: %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>Não é possível abrir %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>Não é possível criar: %1.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>Não é possível criar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>Não é possível criar %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>Não é possível criar a pasta: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>Não é possível criar a pasta %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>Não é possível ler: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>Não é possível ler %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>Não é possível ler a pasta: %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Não é possível ler a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>Não é possível ler a pasta %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>Não é possível gravar: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>Não é possível gravar %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>Não é possível bloquear: %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>Não é possível bloquear %1: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>Não é possível bloquear %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>Não é possível definir as permissões: %1.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>Não é possível definir as permissões de %1: %2.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>Não é possível definir as permissões de %1 em %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>Não é possível copiar: %1.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>Não é possível copiar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>Não é possível copiar %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>Não é possível mover: %1.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>Não é possível mover %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>Não é possível mover %1 para %2: %3.</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>Não é possível trocar: %1.</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>Não é possível trocar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>Não é possível trocar %1 com %2: %3.</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>Não é possível remover: %1.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Não é possível remover %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>Não é possível remover %1 em %2: %3.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>já existe algo ali</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>uma parte do seu caminho não é uma pasta</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há arquivos demais abertos</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está em uso</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>está em outro sistema de arquivos</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>a pasta não está vazia</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>está temporariamente indisponível</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>O sistema não conseguiu concluir uma solicitação: %1.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>A operação falhou.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>O tesmo Apps não encontra sua pasta pessoal.</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME é &quot;%1&quot;, não um caminho absoluto</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME não está definida e o banco de dados de senhas indica &quot;%1&quot;, não um caminho absoluto</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME não está definida e o banco de dados de senhas não indica nenhuma pasta pessoal para o usuário %1</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>a pasta pessoal seria &quot;%1&quot;, a raiz do sistema de arquivos</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>O programa do app não pode ser iniciado. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 está faltando</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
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
        <translation>%1 é um arquivo ELF danificado, não um programa</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 é um arquivo objeto ELF, não um programa</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 é um core dump ELF, não um programa</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 é um arquivo ELF do tipo %2, não um programa</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 é um executável ELF para %2, esperado um para %3</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 é um script cuja linha #! não indica nenhum interpretador, não um programa</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 é um script cuja linha #! tem mais de %2 bytes, não um programa</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 é um script cuja linha #! indica &quot;%2&quot;, não um caminho absoluto de interpretador</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 é um arquivo vazio, não um programa</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 é um arquivo de texto sem linha #!, não um programa</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 não é um executável ELF nem um script com linha #!, não um programa</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 é um link simbólico, esperado um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 é uma pasta, esperado um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 é um arquivo especial, esperado um arquivo comum</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 tem o modo %2, esperado um com o bit de execução do dono</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>falta %1 no Info.plist</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable &quot;%1&quot; não é um nome de arquivo em Contents/MacOS</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>Endereço de versão publicada não confiável.</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>o arquivo compactado tem %1 bytes, a versão publicada indica %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>o SHA-256 do arquivo compactado é %1, a versão publicada indica %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>Compilação local</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>A verificação de integridade do download falhou. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>%1 mantido: %2 não contém nenhuma cópia do app cuja assinatura seja verificada.</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>Outra instalação está em andamento. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>A pasta do app não é um diretório comum.</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>Uma compilação mais recente está instalada. Não é permitido voltar a uma anterior.</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>Um app não relacionado ocupa o local de instalação.</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>A identidade ou a versão do app difere da sua versão publicada assinada.</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>Assinatura do app rejeitada. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist está faltando ou não é uma lista de propriedades</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 &quot;%2&quot;, a versão publicada indica &quot;%3&quot;</translation>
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
        <translation>Baixando a versão publicada verificada…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>Baixando · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>Não foi possível fechar o app. Salve e feche-o, depois tente novamente.</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>O app ainda está aberto. Salve e feche-o, depois tente novamente.</translation>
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
        <translation>Movendo para a Lixeira…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 foi movido para a Lixeira.</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>%1 instalado.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Atualização cancelada. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>Baixando · %1 de %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>não é possível gravar a imagem de prévia em %1</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>O tesmo Apps já está em execução, mas não responde</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>nenhuma tela encontrada; --snapshot CAMINHO grava uma imagem de prévia sem ela</translation>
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
        <translation>%1 foi movido para a Lixeira só em parte: %2 foi movido; %3 não pôde ser movido e fica.</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 não está instalado.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>Não foi possível mover %1 para a Lixeira.</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>nenhuma pasta de lixeira: HOME não está definida</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>sucesso</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>serviço indisponível</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>pacote ilegível</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>não assinado</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>arquivo de assinatura inválido</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>requisito inválido</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>sinalizadores inválidos</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>assinatura inválida</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>requisito não atendido</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>manifesto inválido</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>recurso adicionado</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>recurso ausente</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>recurso modificado</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>entrada proibida</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>As pastas do pacote estão aninhadas em profundidade demais.</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>assinatura de código: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>assinado pelo certificado %1, esta compilação confia em %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>assinado como %1, esperado %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>Nenhuma versão publicada verificada em cache. Procure atualizações.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>Atualização cancelada. O app instalado foi mantido.</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>em dia</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>danificado: não passa na verificação (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>nenhuma versão publicada verificada em cache</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>Aguardando o fim de outra instalação…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>Procurando versões publicadas assinadas…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>Última busca: %1.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 Os apps em cache continuam disponíveis.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>não instalado</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 não está instalado.</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 já está instalado.</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 está em dia.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tudo está em dia.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 está danificado: não passa na verificação. --install %2 o substitui pela versão publicada verificada.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 está em execução. Feche-o para atualizar.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>Baixando %1 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>Baixando %1 · %2 de %3 (%4%)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>Verificando e instalando…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>%1 atualizado de %2 para %3.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 instalado.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>Não foi possível mover %1 para a Lixeira.</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>nenhuma pasta de dados: HOME não está definida</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 está em execução. Feche-o para movê-lo para a Lixeira.</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>%1 foi movido para a Lixeira.</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>a saída não pode ser gravada (%1); os comandos continuam sem ela.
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
        <translation>atualização disponível: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>Baixado: %1.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 está pronto para atualizar.</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 está pronto para instalar.</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>Um app está pronto no tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>Há apps prontos no tesmo Apps</numerusform>
            <numerusform>Há apps prontos no tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>Abrir o tesmo Apps</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>Cópia instalada: verificando sua assinatura de código…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>Cópia instalada: sua assinatura de código agora é verificada com o certificado do fabricante.</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>Cópia instalada: sua assinatura de código não é verificada com o certificado do fabricante.</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>Catálogo assinado, revisão %1, válido até %2.</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>Nenhum catálogo verificado em cache.</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>Versão publicada %1, compilação %2, %3 byte.</numerusform>
            <numerusform>Versão publicada %1, compilação %2, %3 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>De %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>O catálogo não lista nenhuma versão publicada deste app.</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>Não instalado.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>Os apps instalados funcionam offline.</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Abrir %1 no navegador</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>Sair do tesmo Apps</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>Procurando…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Versões publicadas verificadas de %1</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>Prévia. Sem requisições de rede nem instalações.</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>Versão instalada: %1 · atualização disponível</translation>
    </message>
</context>
</TS>
