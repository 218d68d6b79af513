<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>インストールを完了しています。お待ちください。</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>アプリのアーカイブが途中で切れています。</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>ZIP ディレクトリが無効です。</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>ZIP ディレクトリがサポートされていないか、大きすぎます。</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>ZIP エントリが無効です。</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>ZIP のパスが安全でないか、重複しています。</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>アプリのアーカイブではリンクと特殊ファイルはサポートされていません。</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>展開したアプリがディスクの上限を超えています。</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>ZIP のローカルヘッダーが無効です。</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>ZIP のヘッダーが一致しません。</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>ZIP のパスまたはデータが一致しません。</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>予期しない ZIP エントリがあります。</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>セントラルヘッダーの Unicode Path 拡張フィールドが名前と異なる</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>ローカルヘッダーの Unicode Path 拡張フィールドが名前と異なる</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>セントラルヘッダーの Unicode Comment 拡張フィールドがコメントと異なる</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>ローカルヘッダーの Unicode Comment 拡張フィールドがコメントと異なる</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>パスが二重に指定されている</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>パスがファイルとフォルダーの両方になっている</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>ファイルである %1 の中にある</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>フォルダーが %1 個を超えているか、各フォルダーを %3 として数えると %2 バイトを超えている</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>展開後のサイズが %1 バイトを超えている</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>ディレクトリの %2 件のレコードの後に %1 バイトが続いている</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>フォルダーがデータを持っているが、展開では書き込めない</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 バイトで、終端レコードより短い</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>ファイルの末尾でちょうど終わる終端レコードがない</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>アーカイブのコメントのオフセット %1 に別の終端レコードのシグネチャがある</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>アーカイブが複数のディスクにまたがっている</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>エントリが %1 件で、1～%2 件の範囲外</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>終端レコードではこのディスクに %1 件、全体で %2 件のレコードとなっている</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>ディレクトリが %1 バイトで、%2 バイトを超えている</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>ディレクトリはオフセット %1 で終わるが、終端レコードは %2 から始まる</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>ディレクトリのオフセット %1 にセントラルレコードがない</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>ディレクトリのオフセット %1 のセントラルレコードがディレクトリの末尾を越えている</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>暗号化されている</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>圧縮方式 %1 が無圧縮 (0) でも deflate (8) でもない</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>別のディスクから始まっている</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>名前が UTF-8 ではない</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>名前が %2 内の %1 バイト以下の単純なパスではない</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>Unix モード %1 がファイルでもフォルダーでもない</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>&quot;/&quot; で終わる名前がファイルのモードを持っている</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>オフセット %1 のローカルヘッダーがディレクトリより前で終わっていない</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>ローカルの名前 %1 がセントラルのものと異なる</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>データがオフセット %1 のディレクトリにまで及ぶ</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>読み込み中にアーカイブが終わった</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>オフセット %1 にローカルヘッダーがない</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>ローカルのフラグ %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>ローカルの圧縮方式 %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>ローカルの名前の長さ %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>ローカルの CRC-32 %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>ローカルの圧縮後サイズ %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>ローカルの非圧縮サイズ %1 がセントラルの %2 と異なる</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>オフセット %1 のデータの後に、セントラルの CRC-32 とサイズを持つデータディスクリプターがない</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>オフセット %1 のローカルヘッダーが、%2 で終わる直前のエントリの中にある</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>ローカルヘッダーの前のオフセット %2 にある %1 バイトがどのエントリにも属さない</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>ディレクトリの前のオフセット %2 にある %1 バイトがどのエントリにも属さない</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>このアプリを展開できませんでした。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>&quot;/&quot; で終わる名前はファイルとして書き込めない</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>フォルダーはデータを持てない</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>パスがファイルとフォルダーの両方になっているか、ファイルの中にあるか、二重に指定されている</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>展開処理を開始できなかった</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>データの CRC-32 は %1 だが、エントリでは %2 となっている</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>モードの設定中</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>状態の読み取り中</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>アーカイブの読み込み中</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>データより先にアーカイブが終わっている: 検証後にアーカイブが変更された</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>無圧縮エントリのサイズが一致しない</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>データが宣言された %1 バイトの deflate ストリームではない</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>展開処理を開始できなかった</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>データが deflate ストリームではない</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>データを展開すると宣言された %1 バイトを超える</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>データの deflate ストリームが途中で切れている</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>データを展開すると %1 バイトになり、宣言された %2 バイトと異なる</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>フォルダーの作成中</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>ファイルの作成中</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>フォルダーを開いているとき</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>フォルダーのモードの設定中</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>エントリ %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 をインストールしました。</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 が実行中です。%1 %2 は終了後にインストールされます。</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 は破損しています。検証に失敗しました。tesmo Apps を開いて再インストールしてください。</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>tesmo Apps でアプリの修復が必要です</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps でアプリの修復が必要です</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>tesmo Apps がアプリをアップデートしました</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps がアプリをアップデートしました</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>毎日の確認をスキップしました。省電力モードがオンです。</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>毎日の確認をスキップしました。従量制課金接続です。</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 のインストールをキャンセル</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 をインストール中…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 は最新です</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 は利用できません</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>インストール済みのバージョンを確認中…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>%1 のダウンロード</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>ゴミ箱に入れる…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>検証済みのリリースがキャッシュされていません。アップデートを確認してください。</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 をダウンロードして検証し、~/Applications にインストールします。保存の確認には従います。</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>インストール済み %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>最新</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>このコピーは破損しています。検証に失敗しました。「修復」で検証済みのリリースに置き換え、このコピーはゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>修復</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>インストール済みのバージョンを読み込み中…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>このリリースはこのコンピューターに対応していません。</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>アップデートあり: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>メールとカレンダー。ネイティブの速さ、従来どおりの操作。</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>テーマ付きの Lettrova フォーク。公式アプリとは別物です。</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>tesmo のアプリをインストール、起動、アップデートします。</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>アップデートカタログが大きすぎます。</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>アップデートの署名が拒否されました。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>このカタログは期限切れか、信頼済みのカタログより古いか、無効です。</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>アプリのリリースのメタデータが無効です。</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 が %2 文字を超えている</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>build が %1、1 以上であること</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes が %1、1～%2 であること</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 が 16 進数 64 桁ではない</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures が空、arm64 または x86_64 であること</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>アーキテクチャ &quot;%1&quot;、arm64 または x86_64 であること</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>ビルド %1 からの差分: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>1～%1 のビルドであること</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>二重に指定されている</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>schema が %1、1 であること</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>リビジョン %1 が信頼済みのリビジョン %2 より古い</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>この瞬間に期限切れになった</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>%1 前に期限切れになった</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>期限まで %1 日、最大 %2 日であること</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>期限まで %n 日、最大 %1 日であること</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>リリースが %n 件、最大 %1 件であること</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>%1 のリリースが 2 件ある</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>%1 のリリースが 3 件ある</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 バイト、最大 %2 バイトであること</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>ペイロードが標準の Base64 ではない</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>署名が標準の Base64 ではない</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>署名が鍵 %1 で検証できない</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>署名が鍵 %1 のどれでも検証できない</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>&quot;%1&quot; はアドレスではない</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>スキーム %1、https であること</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>スキームなし、https であること</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>ホストなし、%1 であること</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>ホスト %1、%2 であること</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>ポート %1、なしまたは 443 であること</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>ユーザー名あり、なしであること</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>フラグメント #%1 あり、なしであること</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>クエリ ?%1 あり、なしであること</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>パス %1、%2 以下のパスであること</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>パス %1 に &quot;..&quot; が含まれている</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>アドレスにパーセントエスケープあり、なしであること</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>テキストが管理対象のアプリではない</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>テキストが URL ではない</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>差分が %n 件、最大 %1 件であること</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>署名済みのリリースを確認中…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>アップデートの確認に失敗しました。</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>%1 に確認しました。「アップデート」または「インストール」を選んでください。</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 キャッシュ済みのアプリは引き続き利用できます。</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 を終了してゴミ箱に入れますか？</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>開いている作業は、アプリ自身の確認画面で保存してください。</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>終了してゴミ箱に入れる</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 を終了してアップデートしますか？</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>開いている作業は、アプリ自身の確認画面で保存してください。インストール後にアプリは再び開きます。</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>終了してアップデート</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 をゴミ箱に入れますか？</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>データと設定はそのまま残ります。アプリはゴミ箱から戻すことも、再インストールすることもできます。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に入れる</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>使い方: tesmo-apps [--snapshot PATH]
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
        <translation>%1 のアプリを表示し、~/Applications にインストールおよび
アップデートして起動します。
2 回目に起動すると、実行中のウィンドウが前面に表示されます。

オプション:
  --snapshot PATH  ウィンドウのプレビュー画像を PNG として PATH に
                   書き出して終了。ディスプレイ不要、ネットワーク要求も
                   インストールも行わない
  -h, --help       このヘルプを表示して終了
  --version        バージョンを表示して終了
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>コマンドと共に不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 と %2 は同時に指定できません</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 にはアプリの指定が必要です: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>不明なアプリ &apos;%1&apos;。アプリ: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background は自動で確認します。--check は指定できません</translation>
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
        <translation>コマンド (ディスプレイ不要。APP はアプリの ID で、--list の 2 列目に
表示されるもの: %1):
  --list           各アプリ、インストール済みのバージョン、提供されている
                   ものを、最後に検証したカタログから表示
  --check          まずリリースホストを確認。単独では確認して一覧表示
  --install APP    APP をインストール
  --update APP     APP をアップデート。実行中のコピーは決して終了しない
  --update-all     アップデートがあるインストール済みのアプリをすべて
                   アップデート (検証済みのカタログがキャッシュされて
                   いない場合、この 3 つはまず確認する)
  --remove APP     APP をゴミ箱に入れる。データは残る
  --background     毎日の確認。従量制課金接続や省電力モードではスキップ。
                   新しいものを通知し、ウィンドウで選択した場合は、
                   実行中でないアプリのアップデートをインストール
終了ステータス: 要求されたことがすべて完了したら 0、何かが拒否されたら 1、
コマンドラインが誤っていれば 2。
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>毎日アップデートを確認</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>アップデートを自動でインストール</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>毎日の確認にはユーザーの systemd が必要ですが、このセッションでは実行されていません。</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>毎日の確認は systemd でマスクされています。&quot;systemctl --user unmask tesmo-apps-check.timer&quot; を実行すると、tesmo Apps でオンにできます。</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>毎日の確認のタイマーは systemd の独自のユニットで上書きされており、実行のタイミングはそのユニットが決めます。</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>アップデートの差分を適用できませんでした。</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>アップデートの差分が整合性チェックに失敗しました。</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>差分は %1 バイトだが、カタログでは %2 となっている</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>差分の SHA-256 は %1 だが、カタログでは %2 となっている</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>ダウンロードを開始できませんでした。</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>ダウンロードライブラリ libcurl を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>ダウンロードに失敗したか、上限を超えました。もう一度アップデートを確認してください。</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>リリースホスト %1 が見つかりませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>リリースホストが見つかりませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>リリースホスト %1 への接続が拒否されたか、接続できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>リリースホストへの接続が拒否されたか、接続できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>リリースホスト %1 への接続がタイムアウトしたか、停止しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>リリースホストへの接続がタイムアウトしたか、停止しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>リリースホスト %1 の証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>リリースホストの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>リリースホスト %1 への安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>リリースホストへの安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>リリースホスト %1 への接続が中断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>リリースホストへの接続が中断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>HTTPS のアドレスからのみダウンロードします。</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>ダウンロードのアドレスが有効なアドレスではありません。</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>ダウンロードに必要なメモリが足りません。</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>リリースホスト %1 からのダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>リリースホストからのダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>%1 の取得中</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>HTTP の応答がない</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>HTTP ステータス %1、200 であること</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>%1 バイトと通知された、最大 %2 バイト</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>%1 バイトを超えて受信した、最大 %1 バイト</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>本文が空</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>追加の CA ファイルに証明書がありません。</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>%1 に PEM 証明書がない</translation>
    </message>
</context>
<context>
    <name>DownloadSize</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the size of the delta, %2 the size of the whole archive it stands in for.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation>デバイス、パイプ、またはソケットである</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>真偽値</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>小数部または指数部を持つ数値</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>不明な値</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>%1 であるべきところ、%2 があった</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>キーがオブジェクト内に 2 回ある</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>JSON ではない (バイト %1 で構文エラー)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>どの範囲にも収まらない数値がある</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>整数 %1 が 64 ビット符号付きの範囲外</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>数値が 64 ビット符号付きの範囲外</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>キーがない</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>使用できません: %1。</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>%1 を使用できません: %2。</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>%1 を %2 に使用できません: %3。</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>開けません: %1。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>%1 を %2 として開けません: %3。</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>作成できません: %1。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>%1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>%1 を %2 に作成できません: %3。</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>フォルダーを作成できません: %1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>フォルダー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>フォルダー %1 を %2 に作成できません: %3。</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>読み込めません: %1。</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>%1 を %2 に読み込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>フォルダーを読み込めません: %1。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>フォルダー %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>フォルダー %1 を %2 に読み込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>書き込めません: %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>%1 を %2 に書き込めません: %3。</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>ロックできません: %1。</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>%1 をロックできません: %2。</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>%1 を %2 にロックできません: %3。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>アクセス権を設定できません: %1。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>%1 のアクセス権を設定できません: %2。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>%1 のアクセス権を %2 に設定できません: %3。</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>コピーできません: %1。</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>%1 をコピーできません: %2。</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>%1 を %2 にコピーできません: %3。</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>移動できません: %1。</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>%1 を移動できません: %2。</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>%1 を %2 に移動できません: %3。</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>入れ替えできません: %1。</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>%1 を入れ替えできません: %2。</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>%1 と %2 を入れ替えできません: %3。</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>削除できません: %1。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>%1 を削除できません: %2。</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>%1 を %2 に削除できません: %3。</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはない</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否された</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>すでに何かが存在する</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>パスの一部がフォルダーではない</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーである</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクである</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱい</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスクのクォータを使い切った</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告した</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎる</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎる</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>使用中である</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>別のファイルシステム上にある</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>フォルダーが空ではない</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎる</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りない</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>一時的に利用できない</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>システムが要求を完了できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>tesmo Apps でホームフォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME が &quot;%1&quot; で、絶対パスではない</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME が設定されておらず、パスワードデータベースには &quot;%1&quot; とあるが、絶対パスではない</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME が設定されておらず、パスワードデータベースにユーザー %1 のホームがない</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>ホームフォルダーが &quot;%1&quot;、つまりファイルシステムのルートになってしまう</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>アプリのプログラムを起動できません。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がない</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 がフォルダーではない</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>マシン %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1 (64 ビット、リトルエンディアン)</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1 (64 ビット、ビッグエンディアン)</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1 (32 ビット、リトルエンディアン)</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1 (32 ビット、ビッグエンディアン)</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 は破損した ELF ファイルで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 は ELF オブジェクトファイルで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 は ELF コアダンプで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 はタイプ %2 の ELF ファイルで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 は %2 用の ELF 実行ファイルで、%3 用であること</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 は #! 行にインタープリターがないスクリプトで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 は #! 行が %2 バイトを超えるスクリプトで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 は #! 行に &quot;%2&quot; とあるスクリプトで、インタープリターの絶対パスではない</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 は空のファイルで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 は #! 行のないテキストファイルで、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 は ELF 実行ファイルでも #! 行のあるスクリプトでもなく、プログラムではない</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 はシンボリックリンク、通常のファイルであること</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 はフォルダー、通常のファイルであること</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 は特殊ファイル、通常のファイルであること</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 のモードは %2、所有者の実行ビットがあること</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めない: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>Info.plist に %1 がない</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable &quot;%1&quot; が Contents/MacOS 内のファイル名ではない</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>信頼できないリリースアドレスです。</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>アーカイブは %1 バイトだが、リリースでは %2 となっている</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>アーカイブの SHA-256 は %1 だが、リリースでは %2 となっている</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>不明</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>ローカルビルド</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>ダウンロードの整合性チェックに失敗しました。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>%1 を残しました: %2 には署名を検証できるアプリのコピーがありません。</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>別のインストールが進行中です。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>アプリのフォルダーが通常のディレクトリではありません。</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>より新しいビルドがインストールされています。ダウングレードはできません。</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>インストール先に無関係のアプリがあります。</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>アプリの ID またはバージョンが署名済みのリリースと異なります。</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>アプリの署名が拒否されました。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist がないか、プロパティリストではない</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 が &quot;%2&quot; だが、リリースでは &quot;%3&quot; となっている</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>キャンセル中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>検証済みのリリースをダウンロード中…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>ダウンロード中 · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>アプリを終了できませんでした。保存して終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>アプリはまだ開いています。保存して終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>検証してインストール中…</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>ゴミ箱に移動中…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 をゴミ箱に入れました。</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>%1 をインストールしました。</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>アップデートをキャンセルしました。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>ダウンロード中 · %1 / %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>プレビュー画像を %1 に書き込めない</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps はすでに実行中ですが、応答しません</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>ディスプレイが見つかりません。--snapshot PATH ならディスプレイなしでプレビュー画像を書き出せます</translation>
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
        <translation>%1 は一部しかゴミ箱に移動できませんでした: %2 は移動しましたが、%3 は移動できずに残っています。</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 はインストールされていません。</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 をゴミ箱に入れられませんでした。</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>ゴミ箱フォルダーがない: HOME が設定されていない</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>サービスを利用できない</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>バンドルを読み込めない</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>署名されていない</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>署名ファイルが無効</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>要件が無効</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>フラグが無効</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>署名が無効</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>要件を満たしていない</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>マニフェストが無効</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>リソースが追加されている</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>リソースがない</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>リソースが変更されている</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>許可されていないエントリ</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>バンドルのフォルダーの階層が深すぎます。</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>コード署名: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>証明書 %1 で署名されているが、このビルドが信頼するのは %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>%1 として署名されているが、%2 であること</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>検証済みのリリースがキャッシュされていません。アップデートを確認してください。</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>アップデートをキャンセルしました。インストール済みのアプリはそのままです。</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>最新</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>破損: 検証に失敗 (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>検証済みのリリースがキャッシュされていない</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>別のインストールが終わるのを待っています…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>署名済みのリリースを確認中…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>%1 に確認しました。</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 キャッシュ済みのアプリは引き続き利用できます。</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 はインストールされていません。</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 はすでにインストールされています。</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 は最新です。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>すべて最新です。</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 は破損しています。検証に失敗しました。--install %2 で検証済みのリリースに置き換えられます。</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 が実行中です。アップデートするには終了してください。</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>%1 をダウンロード中…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>%1 をダウンロード中 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>%1 をダウンロード中 · %2 / %3 (%4%)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>検証してインストール中…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>%1 を %2 から %3 にアップデートしました。</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>%1 %2 をインストールしました。</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>%1 をゴミ箱に入れられませんでした。</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>データフォルダーがない: HOME が設定されていない</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 が実行中です。ゴミ箱に入れるには終了してください。</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>%1 をゴミ箱に入れました。</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>出力を書き込めません (%1)。コマンドは出力なしで続行します。
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>インストール可能: %1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>アップデートあり: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>ダウンロード量: %1。</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 のアップデートの準備ができました。</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 のインストールの準備ができました。</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>tesmo Apps でアプリの準備ができました</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps でアプリの準備ができました</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>tesmo Apps を開く</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>インストール済みのコピー: コード署名を検証中…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>インストール済みのコピー: コード署名はメーカーの証明書で正しく検証されました。</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>インストール済みのコピー: コード署名はメーカーの証明書で検証できません。</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>署名済みカタログのリビジョン %1、%2 まで有効。</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>検証済みのカタログがキャッシュされていません。</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>リリース %1、ビルド %2、%3 バイト。</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>提供元: %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>カタログにはこのアプリのリリースがありません。</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>未インストール。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>インストール済みのアプリはオフラインでも使えます。</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 をブラウザーで開く</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>tesmo Apps を終了</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>%1 の検証済みリリース</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>プレビューです。ネットワーク要求もインストールも行いません。</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>インストール済み %1 · アップデートあり</translation>
    </message>
</context>
</TS>
