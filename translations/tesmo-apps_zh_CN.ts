<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>正在完成安装。请稍候。</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>应用归档不完整。</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>ZIP 目录无效。</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>ZIP 目录不受支持或过大。</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>ZIP 条目无效。</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>ZIP 路径不安全或重复。</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>应用归档不支持链接和特殊文件。</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>解压后的应用超出了其磁盘上限。</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>ZIP 本地头无效。</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>ZIP 头不一致。</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>ZIP 路径或数据不一致。</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>存在意外的 ZIP 条目。</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>中央头的 Unicode Path 扩展字段与其名称不同</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>本地头的 Unicode Path 扩展字段与其名称不同</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>中央头的 Unicode Comment 扩展字段与其注释不同</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>本地头的 Unicode Comment 扩展字段与其注释不同</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>路径出现了两次</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>路径既是文件又是文件夹</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>它位于文件 %1 之内</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>文件夹超过 %1 个，或按每个文件夹计 %3 算超过 %2 字节</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>解压后的大小超过 %1 字节</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>目录的 %2 条记录之后还有 %1 字节</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>文件夹声明了数据，解压时无法写入</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 字节，不足一条结束记录</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>没有恰好在文件末尾结束的结束记录</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>归档注释在偏移 %1 处含有另一个结束记录签名</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>归档跨越多个磁盘</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 个条目，不在 1 到 %2 之间</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>结束记录显示此磁盘上有 %1 条记录，共 %2 条</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>目录为 %1 字节，超过 %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>目录结束于偏移 %1，结束记录开始于 %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>目录偏移 %1 处没有中央记录</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>目录偏移 %1 处的中央记录超出了目录末尾</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>它已加密</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>压缩方法 %1 既不是存储 (0) 也不是 deflate (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>它始于另一个磁盘</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>名称不是 UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>名称不是 %2 内最多 %1 字节的普通路径</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>其 Unix 模式 %1 既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>以 &quot;/&quot; 结尾的名称具有文件的模式</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>其位于偏移 %1 的本地头未在目录之前结束</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>本地名称 %1 与中央名称不同</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>其数据将延伸到偏移 %1 处的目录中</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>读取时归档已结束</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>偏移 %1 处没有本地头</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>本地标志 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>本地方法 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>本地名称长度 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>本地 CRC-32 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>本地压缩大小 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>本地未压缩大小 %1 与中央的 %2 不同</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>偏移 %1 处的数据之后没有带有中央 CRC-32 和大小的数据描述符</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>其位于偏移 %1 的本地头处于前一个条目之内，而该条目结束于 %2</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>本地头之前偏移 %2 处的 %1 字节不属于任何条目</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>目录之前偏移 %2 处的 %1 字节不属于任何条目</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>无法解压此应用。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>以 &quot;/&quot; 结尾的名称无法作为文件写入</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>文件夹不能包含数据</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>路径既是文件又是文件夹、位于文件之内或出现了两次</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>解压程序无法启动</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>数据的 CRC-32 为 %1，条目记录为 %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>设置其模式时</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>读取其状态时</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>写入时</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>读取归档时</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>归档在数据结束前就已结束：它在验证后发生了变化</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>存储条目的大小不一致</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>数据不是声明的 %1 字节的 deflate 流</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>解压程序无法启动</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>数据不是 deflate 流</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>数据解压后超过声明的 %1 字节</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>数据的 deflate 流被截断</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>数据解压后为 %1 字节，而不是声明的 %2 字节</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>创建文件夹时</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>创建文件时</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>打开文件夹时</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>设置文件夹模式时</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>条目 %1：%2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>已安装 %1 %2。</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 正在运行：%1 %2 将在其退出后安装。</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 已损坏：验证未通过。请打开 tesmo Apps 重新安装。</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>需要在 tesmo Apps 中修复一个应用</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>需要在 tesmo Apps 中修复应用</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>tesmo Apps 更新了一个应用</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps 更新了应用</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>已跳过每日检查：省电模式已开启。</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>已跳过每日检查：当前为按流量计费的连接。</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>取消安装 %1</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>正在安装 %1…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 已是最新</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 不可用</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>正在读取已安装的版本…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>%1 下载</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>移到回收站…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>没有已缓存的已验证发行版。请检查更新。</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>下载、验证 %1 并安装到 ~/Applications。会遵从保存提示。</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>已安装 %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>安装</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>此副本已损坏：验证未通过。“重新安装”会用已验证的发行版替换它，并将其移到回收站。</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>正在读取已安装的版本…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>检查中…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>此发行版不支持这台电脑。</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>有可用更新：%1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>邮件和日历。原生速度，经典操作。</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>带主题的 Lettrova 分支。与官方应用相互独立。</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>安装、打开和更新你的 tesmo 应用。</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>更新目录过大。</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>更新签名被拒绝。已安装的应用保持不变。</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>此目录已过期、比受信任的目录旧或无效。</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>应用发行版元数据无效。</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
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
        <translation>%1 超过 %2 个字符</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>build 为 %1，至少应为 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>bytes 为 %1，应为 1 到 %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 不是 64 位十六进制数字</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures 为空，应为 arm64 或 x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>架构 &quot;%1&quot;，应为 arm64 或 x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>来自构建 %1 的增量：%2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>应为 1 到 %1 的构建</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>出现了两次</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>schema 为 %1，应为 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>修订版 %1 比受信任的修订版 %2 旧</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>此刻已过期</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>已于 %1 前过期</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>%1 天后过期，最多应为 %2 天</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>%n 天后过期，最多应为 %1 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n 个发行版，最多 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>%1 有两个发行版</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>%1 有三个发行版</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 字节，最多 %2 字节</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>载荷不是标准 Base64</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>签名不是标准 Base64</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>签名无法用密钥 %1 验证</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>签名无法用密钥 %1 中的任何一个验证</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>&quot;%1&quot; 不是地址</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>协议 %1，应为 https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>无协议，应为 https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>无主机，应为 %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>主机 %1，应为 %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>端口 %1，应为无或 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>含有用户名，应为无</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>含有片段 #%1，应为无</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>含有查询 ?%1，应为无</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>路径 %1，应为 %2 下的路径</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>路径 %1 含有 &quot;..&quot; 组成部分</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>地址中含有百分号转义，应为无</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>该文本不是受管理的应用</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>该文本不是 URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n 个增量，最多 %1 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>正在检查已签名的发行版…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>更新检查失败。</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>已于 %1 检查。请选择“更新”或“安装”。</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 已缓存的应用仍可使用。</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>关闭 %1 并将其移到回收站？</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>请在应用自己的提示中保存所有未保存的工作。</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>关闭并移到回收站</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>关闭 %1 并更新？</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>请在应用自己的提示中保存所有未保存的工作。安装完成后它会重新打开。</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>关闭并更新</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>将 %1 移到回收站？</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>其数据和设置保留在原处。可以从回收站放回该应用，或重新安装。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>用法：tesmo-apps [--snapshot PATH]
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
        <translation>显示来自 %1 的应用，在 ~/Applications 中安装和更新它们，并打开它们。
再次启动会将正在运行的窗口调到前面。

选项：
  --snapshot PATH  将窗口的预览图像以 PNG 格式写入 PATH 并退出；
                   无需显示器，不发出网络请求，也不安装任何内容
  -h, --help       显示此帮助并退出
  --version        显示版本并退出
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>与命令一起使用了未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>%1 和 %2 不能同时使用</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 需要指定一个应用：%2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>未知应用 &apos;%1&apos;；应用：%2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background 会自行检查；不接受 --check</translation>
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
        <translation>命令（无需显示器；APP 是应用的 ID，即 --list 第二列所示：%1）：
  --list           根据最后一次验证的目录，显示每个应用、其已安装的版本
                   以及可提供的版本
  --check          先检查发行主机；单独使用时检查并列出
  --install APP    安装 APP
  --update APP     更新 APP；绝不关闭正在运行的副本
  --update-all     更新所有有可用更新的已安装应用
                   （没有已缓存的已验证目录时，这三个命令会先检查）
  --remove APP     将 APP 移到回收站；其数据保留
  --background     每日检查：在按流量计费的连接或省电模式下跳过；
                   通知新内容，并在窗口中选择后，
                   安装未运行的应用的更新
退出状态：所要求的全部完成时为 0，有操作被拒绝时为 1，
命令行错误时为 2。
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>每日检查更新</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>自动安装更新</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>每日检查需要用户的 systemd，但它未在此会话中运行。</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>每日检查在 systemd 中被屏蔽。运行 &quot;systemctl --user unmask tesmo-apps-check.timer&quot; 后，tesmo Apps 才能将其开启。</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>每日检查的计时器被你在 systemd 中自己的单元覆盖，由该单元决定何时运行。</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>无法应用更新的增量。</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>更新的增量未通过完整性检查。</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>增量为 %1 字节，目录中为 %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>增量的 SHA-256 为 %1，目录中为 %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>无法开始下载。</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>无法加载下载库 libcurl。</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>下载失败或超出其上限。请再次检查更新。</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>找不到发行主机 %1。请检查网络连接。</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>找不到发行主机。请检查网络连接。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>与发行主机 %1 的连接被拒绝或无法建立。</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>与发行主机的连接被拒绝或无法建立。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>与发行主机 %1 的连接超时或停滞。请稍后再试。</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>与发行主机的连接超时或停滞。请稍后再试。</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>无法验证发行主机 %1 的证书。</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>无法验证发行主机的证书。</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>无法与发行主机 %1 建立安全连接。</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>无法与发行主机建立安全连接。</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>与发行主机 %1 的连接中断。请重试。</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>与发行主机的连接中断。请重试。</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>只从 HTTPS 地址下载。</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>下载地址不是有效的地址。</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>内存不足，无法下载。</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>从发行主机 %1 下载失败。</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>从发行主机下载失败。</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>获取 %1 时</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>没有 HTTP 响应</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>HTTP 状态 %1，应为 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>声明为 %1 字节，最多 %2 字节</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>收到超过 %1 字节，最多 %1 字节</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>正文为空</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>额外的 CA 文件中没有证书。</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>%1 中没有 PEM 证书</translation>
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
        <translation>它是设备、管道或套接字</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>布尔值</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>带小数或指数的数字</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>未知值</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>应为%1，实际为%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>该键在其对象中出现了两次</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>不是 JSON（第 %1 字节处有语法错误）</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>含有超出任何范围的数字</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>整数 %1 超出 64 位有符号范围</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>数字超出 64 位有符号范围</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>缺少该键</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>无法使用：%1。</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>无法使用 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>无法将 %1 用于 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>无法打开：%1。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>无法将 %1 打开为 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>无法创建：%1。</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>无法创建 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>无法将 %1 创建到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>无法创建文件夹：%1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>无法创建文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>无法将文件夹 %1 创建到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>无法读取：%1。</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>无法将 %1 读取到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>无法读取文件夹：%1。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>无法读取文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>无法将文件夹 %1 读取到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>无法写入：%1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>无法将 %1 写入 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>无法锁定：%1。</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>无法锁定 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>无法将 %1 锁定到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>无法设置权限：%1。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>无法设置 %1 的权限：%2。</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>无法将 %1 的权限设置为 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>无法复制：%1。</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>无法复制 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>无法将 %1 复制到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>无法移动：%1。</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>无法移动 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>无法将 %1 移动到 %2：%3。</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>无法交换：%1。</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>无法交换 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>无法将 %1 与 %2 交换：%3。</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>无法删除：%1。</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>无法删除 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>无法将 %1 删除到 %2：%3。</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>已存在同名项目</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>其路径的某一部分不是文件夹</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>磁盘报告了输入/输出错误</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>它正在使用中</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>它位于另一个文件系统上</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>暂时不可用</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>系统无法完成请求：%1。</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>tesmo Apps 找不到你的主文件夹。</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>HOME 为 &quot;%1&quot;，不是绝对路径</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>未设置 HOME，密码数据库中记录的 &quot;%1&quot; 不是绝对路径</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>未设置 HOME，密码数据库中没有用户 %1 的主目录</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>主文件夹将是 &quot;%1&quot;，即文件系统的根目录</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>应用程序无法启动。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>机器 %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1（64 位，小端序）</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1（64 位，大端序）</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1（32 位，小端序）</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1（32 位，大端序）</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 是已损坏的 ELF 文件，不是程序</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 是 ELF 目标文件，不是程序</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 是 ELF 核心转储，不是程序</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 是类型为 %2 的 ELF 文件，不是程序</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 是适用于 %2 的 ELF 可执行文件，应为适用于 %3 的</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 是 #! 行未指定解释器的脚本，不是程序</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 是 #! 行超过 %2 字节的脚本，不是程序</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 是 #! 行指定 &quot;%2&quot; 的脚本，不是解释器的绝对路径</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 是空文件，不是程序</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 是没有 #! 行的文本文件，不是程序</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 既不是 ELF 可执行文件，也不是带 #! 行的脚本，不是程序</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 是符号链接，应为普通文件</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 是文件夹，应为普通文件</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 是特殊文件，应为普通文件</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>%1 的模式为 %2，应带有所有者的执行位</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>Info.plist 缺少 %1</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable &quot;%1&quot; 不是 Contents/MacOS 中的文件名</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>不受信任的发行版地址。</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>归档为 %1 字节，发行版中为 %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>归档的 SHA-256 为 %1，发行版中为 %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>本地构建</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>下载的完整性检查失败。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>已保留 %1：%2 中没有签名可通过验证的应用副本。</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>另一个安装正在进行。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>应用文件夹不是普通目录。</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>已安装更新的构建。禁止降级。</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>安装位置被一个无关的应用占用。</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>应用的标识或版本与其已签名的发行版不同。</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>应用签名被拒绝。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist 缺失或不是属性列表</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 为 &quot;%2&quot;，发行版中为 &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>正在下载已验证的发行版…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>正在下载 · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>无法关闭该应用。请保存并退出它，然后重试。</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>该应用仍处于打开状态。请保存并退出它，然后重试。</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>安装中…</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>正在验证并安装…</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>正在移到回收站…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>已将 %1 移到回收站。</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>已安装 %1。</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>已取消更新。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>正在下载 · %1 / %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>无法将预览图像写入 %1</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps 已在运行，但没有响应</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>未找到显示器；--snapshot PATH 可在没有显示器时写入预览图像</translation>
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
        <translation>%1 仅部分移到了回收站：%2 已移走；%3 无法移动，仍保留在原处。</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 未安装。</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>无法将 %1 移到回收站。</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>没有回收站文件夹：未设置 HOME</translation>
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
        <translation>服务不可用</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>无法读取包</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>未签名</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>签名文件无效</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>要求无效</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>标志无效</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>签名无效</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>不满足要求</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>清单无效</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>资源被添加</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>资源缺失</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>资源被修改</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>禁止的条目</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>包的文件夹嵌套过深。</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>代码签名：%1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>由证书 %1 签名，此构建信任的是 %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>签名为 %1，应为 %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>没有已缓存的已验证发行版。请检查更新。</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>已取消更新。已保留已安装的应用。</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>已损坏：验证未通过（%1）</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>没有已缓存的已验证发行版</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>正在等待另一个安装完成…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>正在检查已签名的发行版…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>已于 %1 检查。</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 已缓存的应用仍可使用。</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 未安装。</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 已安装。</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 已是最新。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>全部已是最新。</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 已损坏：验证未通过。--install %2 会用已验证的发行版替换它。</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 正在运行。请退出它以进行更新。</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>正在下载 %1…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>正在下载 %1 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>正在下载 %1 · %2 / %3（%4%）</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>正在验证并安装…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>已将 %1 从 %2 更新到 %3。</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>已安装 %1 %2。</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>无法将 %1 移到回收站。</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>没有数据文件夹：未设置 HOME</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 正在运行。请退出它以将其移到回收站。</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>已将 %1 移到回收站。</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>无法写入输出（%1）；命令将在没有输出的情况下继续。
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>可安装：%1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>有可用更新：%1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>已下载 %1。</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 已可更新。</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 已可安装。</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>tesmo Apps 中有一个应用已就绪</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>tesmo Apps 中有应用已就绪</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>打开 tesmo Apps</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>已安装的副本：正在验证其代码签名…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>已安装的副本：其代码签名现已通过开发者证书的验证。</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>已安装的副本：其代码签名未通过开发者证书的验证。</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>已签名目录修订版 %1，有效期至 %2。</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>没有已缓存的已验证目录。</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>发行版 %1，构建 %2，%3 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>目录中没有此应用的发行版。</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>未安装。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>已安装的应用可离线使用。</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>在浏览器中打开 %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>退出 tesmo Apps</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>检查中…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>来自 %1 的已验证发行版</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>预览。不发出网络请求，也不进行安装。</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>已安装 %1 · 有可用更新</translation>
    </message>
</context>
</TS>
