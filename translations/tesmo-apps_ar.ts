<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>Finishing installation. Please wait.</source>
        <translation>جارٍ إنهاء التثبيت. يُرجى الانتظار.</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>Truncated app archive.</source>
        <translation>أرشيف التطبيق مبتور.</translation>
    </message>
    <message>
        <source>Invalid ZIP directory.</source>
        <translation>دليل ZIP غير صالح.</translation>
    </message>
    <message>
        <source>Unsupported or excessive ZIP directory.</source>
        <translation>دليل ZIP غير مدعوم أو مفرط الحجم.</translation>
    </message>
    <message>
        <source>Invalid ZIP entry.</source>
        <translation>إدخال ZIP غير صالح.</translation>
    </message>
    <message>
        <source>Unsafe or duplicate ZIP path.</source>
        <translation>مسار ZIP غير آمن أو مكرر.</translation>
    </message>
    <message>
        <source>Links and special files are not supported in app archives.</source>
        <translation>الروابط والملفات الخاصة غير مدعومة في أرشيفات التطبيقات.</translation>
    </message>
    <message>
        <source>Expanded app exceeds its disk limit.</source>
        <translation>التطبيق بعد فك ضغطه يتجاوز حدّه من مساحة القرص.</translation>
    </message>
    <message>
        <source>Invalid local ZIP header.</source>
        <translation>ترويسة ZIP محلية غير صالحة.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP headers.</source>
        <translation>ترويسات ZIP غير متسقة.</translation>
    </message>
    <message>
        <source>Inconsistent ZIP path or data.</source>
        <translation>مسار ZIP أو بياناته غير متسقة.</translation>
    </message>
    <message>
        <source>Unexpected ZIP entries.</source>
        <translation>إدخالات ZIP غير متوقعة.</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the central header differs from its name</source>
        <translation>حقل Unicode Path الإضافي في الترويسة المركزية يختلف عن اسمه</translation>
    </message>
    <message>
        <source>the Unicode Path extra field of the local header differs from its name</source>
        <translation>حقل Unicode Path الإضافي في الترويسة المحلية يختلف عن اسمه</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the central header differs from its comment</source>
        <translation>حقل Unicode Comment الإضافي في الترويسة المركزية يختلف عن تعليقه</translation>
    </message>
    <message>
        <source>the Unicode Comment extra field of the local header differs from its comment</source>
        <translation>حقل Unicode Comment الإضافي في الترويسة المحلية يختلف عن تعليقه</translation>
    </message>
    <message>
        <source>the path is given twice</source>
        <translation>المسار مذكور مرتين</translation>
    </message>
    <message>
        <source>the path is both a file and a folder</source>
        <translation>المسار ملف ومجلد في آنٍ واحد</translation>
    </message>
    <message>
        <source>it lies inside %1, which is a file</source>
        <translation>يقع داخل %1، وهو ملف</translation>
    </message>
    <message>
        <source>more than %1 folders, or more than %2 bytes with each folder counted as %3</source>
        <translation>أكثر من %1 مجلد، أو أكثر من %2 بايت مع احتساب كل مجلد %3</translation>
    </message>
    <message>
        <source>the expanded size passes %1 bytes</source>
        <translation>الحجم بعد فك الضغط يتجاوز %1 بايت</translation>
    </message>
    <message>
        <source>%1 bytes of the directory follow its %2 records</source>
        <translation>%1 بايت في الدليل تلي سجلاته البالغ عددها %2</translation>
    </message>
    <message>
        <source>a folder declares data, which extraction cannot write</source>
        <translation>مجلد يعلن عن بيانات لا يستطيع فك الضغط كتابتها</translation>
    </message>
    <message>
        <source>%1 bytes, fewer than an end record</source>
        <translation>%1 بايت، أقل من حجم سجل النهاية</translation>
    </message>
    <message>
        <source>no end record ends exactly at the end of the file</source>
        <translation>لا ينتهي أي سجل نهاية عند نهاية الملف تمامًا</translation>
    </message>
    <message>
        <source>the archive comment holds another end record signature at offset %1</source>
        <translation>تعليق الأرشيف يحوي توقيع سجل نهاية آخر عند الإزاحة %1</translation>
    </message>
    <message>
        <source>the archive spans several disks</source>
        <translation>الأرشيف موزّع على عدة أقراص</translation>
    </message>
    <message>
        <source>%1 entries, not 1 to %2</source>
        <translation>%1 إدخال، وليس من 1 إلى %2</translation>
    </message>
    <message>
        <source>the end record counts %1 records on this disk and %2 in all</source>
        <translation>سجل النهاية يعدّ %1 سجل على هذا القرص و%2 في المجموع</translation>
    </message>
    <message>
        <source>a directory of %1 bytes, more than %2</source>
        <translation>دليل حجمه %1 بايت، أكثر من %2</translation>
    </message>
    <message>
        <source>the directory ends at offset %1, the end record begins at %2</source>
        <translation>ينتهي الدليل عند الإزاحة %1، ويبدأ سجل النهاية عند %2</translation>
    </message>
    <message>
        <source>no central record at offset %1 of the directory</source>
        <translation>لا يوجد سجل مركزي عند الإزاحة %1 من الدليل</translation>
    </message>
    <message>
        <source>the central record at offset %1 of the directory runs past its end</source>
        <translation>السجل المركزي عند الإزاحة %1 من الدليل يتجاوز نهايته</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>إنه مشفّر</translation>
    </message>
    <message>
        <source>compression method %1 is neither stored (0) nor deflated (8)</source>
        <translation>طريقة الضغط %1 ليست تخزينًا (0) ولا deflate (8)</translation>
    </message>
    <message>
        <source>it starts on another disk</source>
        <translation>يبدأ على قرص آخر</translation>
    </message>
    <message>
        <source>the name is not UTF-8</source>
        <translation>الاسم ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>the name is not a plain path of at most %1 bytes inside %2</source>
        <translation>الاسم ليس مسارًا بسيطًا من %1 بايت على الأكثر داخل %2</translation>
    </message>
    <message>
        <source>its Unix mode %1 is neither a file nor a folder</source>
        <translation>وضع Unix الخاص به %1 ليس ملفًا ولا مجلدًا</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; has the mode of a file</source>
        <translation>اسم ينتهي بـ &quot;/&quot; له وضع ملف</translation>
    </message>
    <message>
        <source>its local header at offset %1 does not end before the directory</source>
        <translation>ترويسته المحلية عند الإزاحة %1 لا تنتهي قبل الدليل</translation>
    </message>
    <message>
        <source>the local name %1 differs from the central one</source>
        <translation>الاسم المحلي %1 يختلف عن الاسم المركزي</translation>
    </message>
    <message>
        <source>its data would reach into the directory at offset %1</source>
        <translation>بياناته ستمتد إلى الدليل عند الإزاحة %1</translation>
    </message>
    <message>
        <source>the archive ended while read</source>
        <translation>انتهى الأرشيف أثناء القراءة</translation>
    </message>
    <message>
        <source>no local header at offset %1</source>
        <translation>لا توجد ترويسة محلية عند الإزاحة %1</translation>
    </message>
    <message>
        <source>the local flags %1 differs from the central %2</source>
        <translation>الأعلام المحلية %1 تختلف عن المركزية %2</translation>
    </message>
    <message>
        <source>the local method %1 differs from the central %2</source>
        <translation>الطريقة المحلية %1 تختلف عن المركزية %2</translation>
    </message>
    <message>
        <source>the local name length %1 differs from the central %2</source>
        <translation>طول الاسم المحلي %1 يختلف عن المركزي %2</translation>
    </message>
    <message>
        <source>the local CRC-32 %1 differs from the central %2</source>
        <translation>قيمة CRC-32 المحلية %1 تختلف عن المركزية %2</translation>
    </message>
    <message>
        <source>the local compressed size %1 differs from the central %2</source>
        <translation>الحجم المضغوط المحلي %1 يختلف عن المركزي %2</translation>
    </message>
    <message>
        <source>the local uncompressed size %1 differs from the central %2</source>
        <translation>الحجم غير المضغوط المحلي %1 يختلف عن المركزي %2</translation>
    </message>
    <message>
        <source>no data descriptor with the central CRC-32 and sizes follows its data at offset %1</source>
        <translation>لا يلي بياناته عند الإزاحة %1 واصف بيانات يحمل قيمة CRC-32 والأحجام المركزية</translation>
    </message>
    <message>
        <source>its local header at offset %1 lies inside the entry before it, which ends at %2</source>
        <translation>ترويسته المحلية عند الإزاحة %1 تقع داخل الإدخال السابق له، الذي ينتهي عند %2</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before its local header belong to no entry</source>
        <translation>%1 بايت عند الإزاحة %2 قبل ترويسته المحلية لا تنتمي إلى أي إدخال</translation>
    </message>
    <message>
        <source>%1 bytes at offset %2 before the directory belong to no entry</source>
        <translation>%1 بايت عند الإزاحة %2 قبل الدليل لا تنتمي إلى أي إدخال</translation>
    </message>
    <message>
        <source>Could not extract this app.</source>
        <translation>تعذّر فك ضغط هذا التطبيق.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a name that ends in &quot;/&quot; cannot be written as a file</source>
        <translation>لا يمكن كتابة اسم ينتهي بـ &quot;/&quot; كملف</translation>
    </message>
    <message>
        <source>a folder cannot hold data</source>
        <translation>لا يمكن أن يحوي المجلد بيانات</translation>
    </message>
    <message>
        <source>the path is both a file and a folder, lies inside a file, or is given twice</source>
        <translation>المسار ملف ومجلد في آنٍ واحد، أو يقع داخل ملف، أو مذكور مرتين</translation>
    </message>
    <message>
        <source>the decompressors could not start</source>
        <translation>تعذّر بدء أدوات فك الضغط</translation>
    </message>
    <message>
        <source>the data&apos;s CRC-32 is %1, the entry says %2</source>
        <translation>قيمة CRC-32 للبيانات هي %1، والإدخال يذكر %2</translation>
    </message>
    <message>
        <source>setting its mode</source>
        <translation>ضبط وضعه</translation>
    </message>
    <message>
        <source>reading its status</source>
        <translation>قراءة حالته</translation>
    </message>
    <message>
        <source>writing it</source>
        <translation>كتابته</translation>
    </message>
    <message>
        <source>reading the archive</source>
        <translation>قراءة الأرشيف</translation>
    </message>
    <message>
        <source>the archive ends before its data does: it changed since it was validated</source>
        <translation>ينتهي الأرشيف قبل أن تنتهي بياناته: لقد تغيّر منذ التحقق منه</translation>
    </message>
    <message>
        <source>a stored entry&apos;s sizes differ</source>
        <translation>أحجام إدخال مخزّن بلا ضغط تختلف</translation>
    </message>
    <message>
        <source>the data is not a deflate stream of the declared %1 bytes</source>
        <translation>البيانات ليست تدفق deflate بالحجم المعلن %1 بايت</translation>
    </message>
    <message>
        <source>the decompressor could not start</source>
        <translation>تعذّر بدء أداة فك الضغط</translation>
    </message>
    <message>
        <source>the data is not a deflate stream</source>
        <translation>البيانات ليست تدفق deflate</translation>
    </message>
    <message>
        <source>the data inflates to more than the declared %1 bytes</source>
        <translation>البيانات بعد فك ضغطها أكثر من الحجم المعلن %1 بايت</translation>
    </message>
    <message>
        <source>the data&apos;s deflate stream is cut short</source>
        <translation>تدفق deflate للبيانات مبتور</translation>
    </message>
    <message>
        <source>the data inflates to %1 bytes, not the declared %2</source>
        <translation>البيانات بعد فك ضغطها %1 بايت، وليست %2 كما هو معلن</translation>
    </message>
    <message>
        <source>creating the folder</source>
        <translation>إنشاء المجلد</translation>
    </message>
    <message>
        <source>creating the file</source>
        <translation>إنشاء الملف</translation>
    </message>
    <message>
        <source>opening the folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>setting the folder&apos;s mode</source>
        <translation>ضبط وضع المجلد</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>الإدخال %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundRun</name>
    <message>
        <source>%1 %2 was installed.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>تم تثبيت %1 %2.</translation>
    </message>
    <message>
        <source>%1 is running: %1 %2 will be installed after it quits.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 قيد التشغيل: سيُثبَّت %1 %2 بعد إغلاقه.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. Open tesmo Apps to reinstall it.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 تالف: لا يجتاز التحقق. افتح tesmo Apps لإعادة تثبيته.</translation>
    </message>
    <message>
        <source>An app needs repair in tesmo Apps</source>
        <translation>تطبيق يحتاج إلى إصلاح في tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps need repair in tesmo Apps</source>
        <translation>
            <numerusform>تطبيقات تحتاج إلى إصلاح في tesmo Apps</numerusform>
            <numerusform>تطبيق يحتاج إلى إصلاح في tesmo Apps</numerusform>
            <numerusform>تطبيقان يحتاجان إلى إصلاح في tesmo Apps</numerusform>
            <numerusform>تطبيقات تحتاج إلى إصلاح في tesmo Apps</numerusform>
            <numerusform>تطبيقات تحتاج إلى إصلاح في tesmo Apps</numerusform>
            <numerusform>تطبيقات تحتاج إلى إصلاح في tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>An app was updated by tesmo Apps</source>
        <translation>حدّث tesmo Apps تطبيقًا</translation>
    </message>
    <message numerus="yes">
        <source>Apps were updated by tesmo Apps</source>
        <translation>
            <numerusform>حدّث tesmo Apps تطبيقات</numerusform>
            <numerusform>حدّث tesmo Apps تطبيقًا</numerusform>
            <numerusform>حدّث tesmo Apps تطبيقين</numerusform>
            <numerusform>حدّث tesmo Apps تطبيقات</numerusform>
            <numerusform>حدّث tesmo Apps تطبيقات</numerusform>
            <numerusform>حدّث tesmo Apps تطبيقات</numerusform>
        </translation>
    </message>
    <message>
        <source>The daily check was skipped: power saver mode is on.</source>
        <translation>تم تخطي البحث اليومي: وضع توفير الطاقة مفعّل.</translation>
    </message>
    <message>
        <source>The daily check was skipped: the connection is metered.</source>
        <translation>تم تخطي البحث اليومي: الاتصال محدود الاستخدام.</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cancel installing %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>إلغاء عملية تثبيت %1</translation>
    </message>
    <message>
        <source>Installing %1…</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>جارٍ تثبيت %1…</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 محدّث</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>%1 غير متاح</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The accessible name of a card&apos;s button: %1 is its title, a verb such as &quot;Install&quot;, %2 the app&apos;s name.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Checking installed version…</source>
        <translation>جارٍ قراءة النسخة المثبّتة…</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>%1 download</source>
        <extracomment>The accessible name of the progress bar; %1 is the app&apos;s name.</extracomment>
        <translation>تنزيل %1</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>نقل إلى سلة المهملات…</translation>
    </message>
</context>
<context>
    <name>CardState</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>لا يوجد إصدار موثّق مخزّن. ابحث عن تحديثات.</translation>
    </message>
    <message>
        <source>Download, verify and install %1 in ~/Applications. Save prompts are respected.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>تنزيل %1 والتحقق منه وتثبيته في ~/Applications. تُحترم مطالبات الحفظ.</translation>
    </message>
    <message>
        <source>Installed %1 · %2</source>
        <extracomment>%1 is the installed version, %2 where the copy came from (a short label).</extracomment>
        <translation>مثبّت: %1 · %2</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Install</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Up to date</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>This copy is damaged: it does not verify. Reinstall replaces it with the verified release and moves it to the Trash.</source>
        <translation>هذه النسخة تالفة: لا تجتاز التحقق. يضع «إعادة التثبيت» الإصدار الموثّق مكانها وينقلها إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>إعادة التثبيت</translation>
    </message>
    <message>
        <source>Reading the installed version…</source>
        <translation>جارٍ قراءة النسخة المثبّتة…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>A button&apos;s title.</extracomment>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>This release does not support this computer.</source>
        <translation>هذا الإصدار لا يدعم هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Update available: %1 · %2</source>
        <extracomment>%1 is the release&apos;s version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>تحديث متاح: %1 · %2</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Mail and calendars. Native speed, classic controls.</source>
        <translation>البريد والتقويمات. سرعة أصلية وعناصر تحكم كلاسيكية.</translation>
    </message>
    <message>
        <source>Themed Lettrova fork. Separate from the official app.</source>
        <translation>تفرّع من Lettrova بسمات مخصّصة. منفصل عن التطبيق الرسمي.</translation>
    </message>
    <message>
        <source>Install, open and update your tesmo apps.</source>
        <translation>ثبّت تطبيقات tesmo وافتحها وحدّثها.</translation>
    </message>
    <message>
        <source>The update catalog is too large.</source>
        <translation>فهرس التحديثات كبير جدًا.</translation>
    </message>
    <message>
        <source>Update signature rejected. Installed apps were kept.</source>
        <translation>رُفض توقيع التحديث. أُبقي على التطبيقات المثبّتة.</translation>
    </message>
    <message>
        <source>This catalog is expired, older than a trusted catalog, or invalid.</source>
        <translation>هذا الفهرس منتهي الصلاحية، أو أقدم من فهرس موثوق، أو غير صالح.</translation>
    </message>
    <message>
        <source>Invalid app release metadata.</source>
        <translation>بيانات وصف إصدار التطبيق غير صالحة.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 يوم</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ثانية</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 أطول من %2 حرف</translation>
    </message>
    <message>
        <source>build %1, at least 1</source>
        <translation>البناء %1، والحد الأدنى 1</translation>
    </message>
    <message>
        <source>bytes %1, expected 1 to %2</source>
        <translation>البايتات %1، والمتوقع من 1 إلى %2</translation>
    </message>
    <message>
        <source>sha256 is not 64 hexadecimal digits</source>
        <translation>sha256 ليس 64 رقمًا ست عشريًا</translation>
    </message>
    <message>
        <source>architectures is empty, expected arm64 or x86_64</source>
        <translation>architectures فارغ، والمتوقع arm64 أو x86_64</translation>
    </message>
    <message>
        <source>architecture &quot;%1&quot;, expected arm64 or x86_64</source>
        <translation>المعمارية &quot;%1&quot;، والمتوقع arm64 أو x86_64</translation>
    </message>
    <message>
        <source>delta from build %1: %2</source>
        <translation>الفرق من البناء %1: %2</translation>
    </message>
    <message>
        <source>expected a build from 1 to %1</source>
        <translation>المتوقع بناء من 1 إلى %1</translation>
    </message>
    <message>
        <source>given twice</source>
        <translation>مذكور مرتين</translation>
    </message>
    <message>
        <source>schema %1, expected 1</source>
        <translation>المخطط %1، والمتوقع 1</translation>
    </message>
    <message>
        <source>revision %1 is older than the trusted revision %2</source>
        <translation>المراجعة %1 أقدم من المراجعة الموثوقة %2</translation>
    </message>
    <message>
        <source>expired this second</source>
        <translation>انتهت صلاحيته في هذه الثانية</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>انتهت صلاحيته منذ %1</translation>
    </message>
    <message>
        <source>expires in %1 days, at most %2</source>
        <translation>تنتهي صلاحيته بعد %1 يوم، والحد الأقصى %2</translation>
    </message>
    <message numerus="yes">
        <source>expires in %n days, at most %1</source>
        <translation>
            <numerusform>تنتهي صلاحيته بعد %n يوم، والحد الأقصى %1</numerusform>
            <numerusform>تنتهي صلاحيته بعد %n يوم، والحد الأقصى %1</numerusform>
            <numerusform>تنتهي صلاحيته بعد %n يوم، والحد الأقصى %1</numerusform>
            <numerusform>تنتهي صلاحيته بعد %n أيام، والحد الأقصى %1</numerusform>
            <numerusform>تنتهي صلاحيته بعد %n يومًا، والحد الأقصى %1</numerusform>
            <numerusform>تنتهي صلاحيته بعد %n يوم، والحد الأقصى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n releases, at most %1</source>
        <translation>
            <numerusform>%n إصدار، والحد الأقصى %1</numerusform>
            <numerusform>%n إصدار، والحد الأقصى %1</numerusform>
            <numerusform>%n إصدار، والحد الأقصى %1</numerusform>
            <numerusform>%n إصدارات، والحد الأقصى %1</numerusform>
            <numerusform>%n إصدارًا، والحد الأقصى %1</numerusform>
            <numerusform>%n إصدار، والحد الأقصى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>two releases of %1</source>
        <translation>إصداران من %1</translation>
    </message>
    <message>
        <source>three releases of %1</source>
        <translation>ثلاثة إصدارات من %1</translation>
    </message>
    <message>
        <source>%1 bytes, at most %2</source>
        <translation>%1 بايت، والحد الأقصى %2</translation>
    </message>
    <message>
        <source>the payload is not standard Base64</source>
        <translation>الحمولة ليست بترميز Base64 القياسي</translation>
    </message>
    <message>
        <source>the signature is not standard Base64</source>
        <translation>التوقيع ليس بترميز Base64 القياسي</translation>
    </message>
    <message>
        <source>the signature does not verify with the key %1</source>
        <translation>التوقيع لا يجتاز التحقق بالمفتاح %1</translation>
    </message>
    <message>
        <source>the signature verifies with none of the keys %1</source>
        <translation>التوقيع لا يجتاز التحقق بأيٍّ من المفاتيح %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address</source>
        <translation>&quot;%1&quot; ليس عنوانًا</translation>
    </message>
    <message>
        <source>scheme %1, expected https</source>
        <translation>البروتوكول %1، والمتوقع https</translation>
    </message>
    <message>
        <source>scheme (none), expected https</source>
        <translation>البروتوكول (لا شيء)، والمتوقع https</translation>
    </message>
    <message>
        <source>no host, expected %1</source>
        <translation>لا يوجد مضيف، والمتوقع %1</translation>
    </message>
    <message>
        <source>host %1, expected %2</source>
        <translation>المضيف %1، والمتوقع %2</translation>
    </message>
    <message>
        <source>port %1, expected none or 443</source>
        <translation>المنفذ %1، والمتوقع لا شيء أو 443</translation>
    </message>
    <message>
        <source>a user name, expected none</source>
        <translation>اسم مستخدم، والمتوقع لا شيء</translation>
    </message>
    <message>
        <source>a fragment #%1, expected none</source>
        <translation>جزء #%1، والمتوقع لا شيء</translation>
    </message>
    <message>
        <source>a query ?%1, expected none</source>
        <translation>استعلام ?%1، والمتوقع لا شيء</translation>
    </message>
    <message>
        <source>path %1, expected a path under %2</source>
        <translation>المسار %1، والمتوقع مسار تحت %2</translation>
    </message>
    <message>
        <source>path %1 holds a &quot;..&quot; component</source>
        <translation>المسار %1 يحوي مكوّن &quot;..&quot;</translation>
    </message>
    <message>
        <source>a percent-escape in the address, expected none</source>
        <translation>ترميز بعلامة النسبة المئوية في العنوان، والمتوقع لا شيء</translation>
    </message>
    <message>
        <source>the text is not a managed app</source>
        <translation>النص ليس تطبيقًا مُدارًا</translation>
    </message>
    <message>
        <source>the text is not a URL</source>
        <translation>النص ليس عنوان URL</translation>
    </message>
    <message numerus="yes">
        <source>%n deltas, at most %1</source>
        <translation>
            <numerusform>%n فرق، والحد الأقصى %1</numerusform>
            <numerusform>%n فرق، والحد الأقصى %1</numerusform>
            <numerusform>%n فرق، والحد الأقصى %1</numerusform>
            <numerusform>%n فروق، والحد الأقصى %1</numerusform>
            <numerusform>%n فرقًا، والحد الأقصى %1</numerusform>
            <numerusform>%n فرق، والحد الأقصى %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckFlow</name>
    <message>
        <source>Checking signed releases…</source>
        <translation>جارٍ البحث عن إصدارات موقّعة…</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>فشل البحث عن تحديثات.</translation>
    </message>
    <message>
        <source>Checked %1. Select Update or Install.</source>
        <extracomment>%1 is the date and time of the check; Update and Install are the cards&apos; buttons.</extracomment>
        <translation>تم البحث في %1. اختر «تحديث» أو «تثبيت».</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 تبقى التطبيقات المخزّنة متاحة.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close %1 and move it to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>إغلاق %1 ونقله إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt.</source>
        <translation>احفظ أي عمل مفتوح عبر مطالبة التطبيق نفسه.</translation>
    </message>
    <message>
        <source>Close and move to Trash</source>
        <translation>إغلاق ونقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Close %1 and update?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>إغلاق %1 وتحديثه؟</translation>
    </message>
    <message>
        <source>Save any open work in the app’s own prompt. It will reopen after installation.</source>
        <translation>احفظ أي عمل مفتوح عبر مطالبة التطبيق نفسه. سيُفتح من جديد بعد التثبيت.</translation>
    </message>
    <message>
        <source>Close and update</source>
        <translation>إغلاق وتحديث</translation>
    </message>
    <message>
        <source>Move %1 to the Trash?</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>نقل %1 إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Its data and settings stay where they are. The app can be put back from the Trash or installed again.</source>
        <translation>تبقى بياناته وإعداداته في مكانها. يمكن استرجاع التطبيق من سلة المهملات أو تثبيته من جديد.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: tesmo-apps [--snapshot PATH]
       tesmo-apps [--check] --list | --install APP | --update APP | --update-all
       tesmo-apps --remove APP | --background
       tesmo-apps --help | --version
</source>
        <extracomment>The option names and the words in capitals stay as they are typed; the later lines line up under the first program name.</extracomment>
        <translation>الاستخدام: tesmo-apps [--snapshot PATH]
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
        <translation>يعرض التطبيقات من %1، ويثبّتها ويحدّثها في ~/Applications ويفتحها.
التشغيل مرة ثانية يُظهر النافذة المفتوحة في المقدمة.

الخيارات:
  --snapshot PATH  يكتب صورة معاينة للنافذة إلى PATH بصيغة PNG ثم يخرج؛
                   لا يحتاج إلى شاشة، ولا يرسل أي طلب شبكة ولا يثبّت شيئًا
  -h, --help       يعرض هذه المساعدة ثم يخرج
  --version        يعرض رقم النسخة ثم يخرج
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; with a command</source>
        <translation>خيار غير معروف &apos;%1&apos; مع أمر</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be combined</source>
        <extracomment>%1 and %2 are two options of the command line, such as --list and --remove.</extracomment>
        <translation>لا يمكن الجمع بين %1 و%2</translation>
    </message>
    <message>
        <source>%1 needs an app: %2</source>
        <extracomment>%1 is an option such as --install, %2 the list of the apps&apos; ids.</extracomment>
        <translation>%1 يحتاج إلى تطبيق: %2</translation>
    </message>
    <message>
        <source>unknown app &apos;%1&apos;; apps: %2</source>
        <translation>تطبيق غير معروف &apos;%1&apos;؛ التطبيقات: %2</translation>
    </message>
    <message>
        <source>--background checks by itself; it takes no --check</source>
        <translation>--background يبحث من تلقاء نفسه؛ لا يقبل --check</translation>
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
        <translation>الأوامر (لا تحتاج إلى شاشة؛ APP هو معرّف التطبيق كما يظهر في العمود الثاني
من --list: %1):
  --list           يعرض كل تطبيق ونسخته المثبّتة وما هو معروض له،
                   بحسب آخر فهرس موثّق
  --check          يبحث لدى خادم الإصدارات أولًا؛ وحده: يبحث ثم يعرض القائمة
  --install APP    يثبّت APP
  --update APP     يحدّث APP؛ لا تُغلق أبدًا نسخة قيد التشغيل
  --update-all     يحدّث كل تطبيق مثبّت له تحديث
                   (هذه الثلاثة تبحث أولًا إذا لم يكن هناك فهرس موثّق مخزّن)
  --remove APP     ينقل APP إلى سلة المهملات؛ تبقى بياناته
  --background     البحث اليومي: يُتخطى على اتصال محدود الاستخدام أو في وضع
                   توفير الطاقة؛ يُعلم بما هو جديد، وإذا اختير ذلك في النافذة،
                   يثبّت تحديثات التطبيقات غير المشغّلة
حالة الخروج: 0 إذا نُفّذ كل ما طُلب، و1 إذا رُفض شيء ما،
و2 لسطر أوامر خاطئ.
</translation>
    </message>
</context>
<context>
    <name>DailyCheck</name>
    <message>
        <source>Check for Updates Daily</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>البحث عن تحديثات يوميًا</translation>
    </message>
    <message>
        <source>Install Updates Automatically</source>
        <extracomment>A menu item that can be ticked.</extracomment>
        <translation>تثبيت التحديثات تلقائيًا</translation>
    </message>
    <message>
        <source>The daily check needs the user&apos;s systemd, which does not run in this session.</source>
        <translation>يحتاج البحث اليومي إلى systemd الخاص بالمستخدم، وهو لا يعمل في هذه الجلسة.</translation>
    </message>
    <message>
        <source>The daily check is masked in systemd. &quot;systemctl --user unmask tesmo-apps-check.timer&quot; lets tesmo Apps turn it on.</source>
        <extracomment>The quoted command stays as it is typed.</extracomment>
        <translation>البحث اليومي مقنّع (masked) في systemd. يتيح الأمر &quot;systemctl --user unmask tesmo-apps-check.timer&quot; لـ tesmo Apps تفعيله.</translation>
    </message>
    <message>
        <source>The daily check&apos;s timer is overridden by a unit of your own in systemd, which decides when it runs.</source>
        <translation>تحلّ وحدة خاصة بك في systemd محلّ مؤقّت البحث اليومي، وهي التي تحدد موعد تشغيله.</translation>
    </message>
</context>
<context>
    <name>Delta</name>
    <message>
        <source>The update&apos;s delta could not be applied.</source>
        <translation>تعذّر تطبيق فرق التحديث.</translation>
    </message>
    <message>
        <source>The update&apos;s delta failed its integrity check.</source>
        <translation>فشل فرق التحديث في فحص السلامة.</translation>
    </message>
    <message>
        <source>the delta has %1 bytes, the catalog says %2</source>
        <translation>حجم الفرق %1 بايت، والفهرس يذكر %2</translation>
    </message>
    <message>
        <source>the delta&apos;s SHA-256 is %1, the catalog says %2</source>
        <translation>قيمة SHA-256 للفرق هي %1، والفهرس يذكر %2</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>The download could not be started.</source>
        <translation>تعذّر بدء التنزيل.</translation>
    </message>
    <message>
        <source>The download library libcurl could not be loaded.</source>
        <translation>تعذّر تحميل مكتبة التنزيل libcurl.</translation>
    </message>
    <message>
        <source>Download failed or exceeded its limit. Try checking for updates again.</source>
        <translation>فشل التنزيل أو تجاوز حدّه. حاول البحث عن تحديثات مرة أخرى.</translation>
    </message>
    <message>
        <source>The release host %1 could not be found. Check the internet connection.</source>
        <translation>تعذّر العثور على خادم الإصدارات %1. تأكّد من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The release host could not be found. Check the internet connection.</source>
        <translation>تعذّر العثور على خادم الإصدارات. تأكّد من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was refused or could not be made.</source>
        <translation>رُفض الاتصال بخادم الإصدارات %1 أو تعذّر إنشاؤه.</translation>
    </message>
    <message>
        <source>The connection to the release host was refused or could not be made.</source>
        <translation>رُفض الاتصال بخادم الإصدارات أو تعذّر إنشاؤه.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 timed out or stalled. Try again later.</source>
        <translation>انتهت مهلة الاتصال بخادم الإصدارات %1 أو توقف. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The connection to the release host timed out or stalled. Try again later.</source>
        <translation>انتهت مهلة الاتصال بخادم الإصدارات أو توقف. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The certificate of the release host %1 could not be verified.</source>
        <translation>تعذّر التحقق من شهادة خادم الإصدارات %1.</translation>
    </message>
    <message>
        <source>The certificate of the release host could not be verified.</source>
        <translation>تعذّر التحقق من شهادة خادم الإصدارات.</translation>
    </message>
    <message>
        <source>A secure connection to the release host %1 could not be made.</source>
        <translation>تعذّر إنشاء اتصال آمن بخادم الإصدارات %1.</translation>
    </message>
    <message>
        <source>A secure connection to the release host could not be made.</source>
        <translation>تعذّر إنشاء اتصال آمن بخادم الإصدارات.</translation>
    </message>
    <message>
        <source>The connection to the release host %1 was interrupted. Try again.</source>
        <translation>انقطع الاتصال بخادم الإصدارات %1. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The connection to the release host was interrupted. Try again.</source>
        <translation>انقطع الاتصال بخادم الإصدارات. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Only HTTPS addresses are downloaded.</source>
        <translation>لا يُنزَّل إلا من عناوين HTTPS.</translation>
    </message>
    <message>
        <source>The download address is not a valid address.</source>
        <translation>عنوان التنزيل ليس عنوانًا صالحًا.</translation>
    </message>
    <message>
        <source>There is not enough memory for the download.</source>
        <translation>لا توجد ذاكرة كافية للتنزيل.</translation>
    </message>
    <message>
        <source>The download from the release host %1 failed.</source>
        <translation>فشل التنزيل من خادم الإصدارات %1.</translation>
    </message>
    <message>
        <source>The download from the release host failed.</source>
        <translation>فشل التنزيل من خادم الإصدارات.</translation>
    </message>
    <message>
        <source>fetching %1</source>
        <translation>جلب %1</translation>
    </message>
    <message>
        <source>no HTTP response</source>
        <translation>لا توجد استجابة HTTP</translation>
    </message>
    <message>
        <source>HTTP status %1, expected 200</source>
        <translation>حالة HTTP %1، والمتوقع 200</translation>
    </message>
    <message>
        <source>announced %1 bytes, at most %2</source>
        <translation>أُعلن عن %1 بايت، والحد الأقصى %2</translation>
    </message>
    <message>
        <source>more than %1 bytes arrived, at most %1</source>
        <translation>وصل أكثر من %1 بايت، والحد الأقصى %1</translation>
    </message>
    <message>
        <source>the body is empty</source>
        <translation>المحتوى فارغ</translation>
    </message>
    <message>
        <source>The extra CA file holds no certificate.</source>
        <translation>ملف CA الإضافي لا يحوي أي شهادة.</translation>
    </message>
    <message>
        <source>no PEM certificate in %1</source>
        <translation>لا توجد شهادة PEM في %1</translation>
    </message>
</context>
<context>
    <name>DownloadSize</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 is the size of the delta, %2 the size of the whole archive it stands in for.</extracomment>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is a device, pipe or socket</source>
        <translation>إنه جهاز أو أنبوب أو مقبس</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>المستند</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>قيمة منطقية</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>عدد صحيح</translation>
    </message>
    <message>
        <source>a number with a fraction or an exponent</source>
        <translation>عدد بكسر عشري أو أُس</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>سلسلة نصية</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>مصفوفة</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>an unknown value</source>
        <translation>قيمة غير معروفة</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>المتوقع %1، والموجود %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>المفتاح مذكور مرتين في كائنه</translation>
    </message>
    <message>
        <source>it is not JSON (syntax error at byte %1)</source>
        <translation>ليس JSON (خطأ في الصياغة عند البايت %1)</translation>
    </message>
    <message>
        <source>it holds a number out of any range</source>
        <translation>يحوي عددًا خارج كل نطاق</translation>
    </message>
    <message>
        <source>the integer %1 is outside the 64-bit signed range</source>
        <translation>العدد الصحيح %1 خارج نطاق الأعداد ذات الإشارة بطول 64 بت</translation>
    </message>
    <message>
        <source>the number is outside the 64-bit signed range</source>
        <translation>العدد خارج نطاق الأعداد ذات الإشارة بطول 64 بت</translation>
    </message>
    <message>
        <source>the key is missing</source>
        <translation>المفتاح مفقود</translation>
    </message>
    <message>
        <source>Cannot use: %1.</source>
        <translation>تعذّر الاستخدام: %1.</translation>
    </message>
    <message>
        <source>Cannot use %1: %2.</source>
        <translation>تعذّر استخدام %1: %2.</translation>
    </message>
    <message>
        <source>Cannot use %1 to %2: %3.</source>
        <translation>تعذّر استخدام %1 لـ %2: %3.</translation>
    </message>
    <message>
        <source>Cannot open: %1.</source>
        <translation>تعذّر الفتح: %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>تعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1 to %2: %3.</source>
        <translation>تعذّر فتح %1 لـ %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create: %1.</source>
        <translation>تعذّر الإنشاء: %1.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <translation>تعذّر إنشاء %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create %1 to %2: %3.</source>
        <translation>تعذّر إنشاء %1 لـ %2: %3.</translation>
    </message>
    <message>
        <source>Cannot create the folder: %1.</source>
        <translation>تعذّر إنشاء المجلد: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>تعذّر إنشاء المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 to %2: %3.</source>
        <translation>تعذّر إنشاء المجلد %1 لـ %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read: %1.</source>
        <translation>تعذّرت القراءة: %1.</translation>
    </message>
    <message>
        <source>Cannot read %1 to %2: %3.</source>
        <translation>تعذّرت قراءة %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read the folder: %1.</source>
        <translation>تعذّرت قراءة المجلد: %1.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>تعذّرت قراءة المجلد %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read the folder %1 to %2: %3.</source>
        <translation>تعذّرت قراءة المجلد %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot write: %1.</source>
        <translation>تعذّرت الكتابة: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>تعذّرت كتابة %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1 to %2: %3.</source>
        <translation>تعذّرت كتابة %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot lock: %1.</source>
        <translation>تعذّر القفل: %1.</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2.</source>
        <translation>تعذّر قفل %1: %2.</translation>
    </message>
    <message>
        <source>Cannot lock %1 to %2: %3.</source>
        <translation>تعذّر قفل %1 لـ %2: %3.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of: %1.</source>
        <translation>تعذّر ضبط الأذونات: %1.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1: %2.</source>
        <translation>تعذّر ضبط أذونات %1: %2.</translation>
    </message>
    <message>
        <source>Cannot set the permissions of %1 to %2: %3.</source>
        <translation>تعذّر ضبط أذونات %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy: %1.</source>
        <translation>تعذّر النسخ: %1.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2.</source>
        <translation>تعذّر نسخ %1: %2.</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3.</source>
        <translation>تعذّر نسخ %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot move: %1.</source>
        <translation>تعذّر النقل: %1.</translation>
    </message>
    <message>
        <source>Cannot move %1: %2.</source>
        <translation>تعذّر نقل %1: %2.</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3.</source>
        <translation>تعذّر نقل %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>Cannot exchange: %1.</source>
        <translation>تعذّر التبديل: %1.</translation>
    </message>
    <message>
        <source>Cannot exchange %1: %2.</source>
        <translation>تعذّر تبديل %1: %2.</translation>
    </message>
    <message>
        <source>Cannot exchange %1 with %2: %3.</source>
        <translation>تعذّر تبديل %1 مع %2: %3.</translation>
    </message>
    <message>
        <source>Cannot remove: %1.</source>
        <translation>تعذّرت الإزالة: %1.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>تعذّرت إزالة %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1 to %2: %3.</source>
        <translation>تعذّرت إزالة %1 إلى %2: %3.</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>something is already there</source>
        <translation>يوجد شيء هناك بالفعل</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>جزء من مساره ليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>إنه رابط رمزي</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>استُنفدت حصة القرص</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>أبلغ القرص عن خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>إنه قيد الاستخدام</translation>
    </message>
    <message>
        <source>it is on another file system</source>
        <translation>إنه على نظام ملفات آخر</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>المجلد ليس فارغًا</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>it is temporarily unavailable</source>
        <translation>إنه غير متاح مؤقتًا</translation>
    </message>
    <message>
        <source>The system could not complete a request: %1.</source>
        <translation>تعذّر على النظام إتمام طلب: %1.</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>أُلغيت العملية.</translation>
    </message>
    <message>
        <source>The operation failed.</source>
        <translation>فشلت العملية.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>لا توجد ذاكرة كافية.</translation>
    </message>
    <message>
        <source>tesmo Apps cannot find your home folder.</source>
        <translation>لا يستطيع tesmo Apps العثور على مجلد المنزل.</translation>
    </message>
    <message>
        <source>HOME is &quot;%1&quot;, not an absolute path</source>
        <translation>قيمة HOME هي &quot;%1&quot;، وليست مسارًا مطلقًا</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names &quot;%1&quot;, not an absolute path</source>
        <translation>HOME غير مضبوط، وقاعدة بيانات كلمات المرور تذكر &quot;%1&quot;، وهو ليس مسارًا مطلقًا</translation>
    </message>
    <message>
        <source>HOME is not set, and the password database names no home for user %1</source>
        <translation>HOME غير مضبوط، وقاعدة بيانات كلمات المرور لا تذكر مجلد منزل للمستخدم %1</translation>
    </message>
    <message>
        <source>the home folder would be &quot;%1&quot;, the root of the file system</source>
        <translation>مجلد المنزل سيكون &quot;%1&quot;، وهو جذر نظام الملفات</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>App program cannot start. Installed app was kept.</source>
        <translation>لا يمكن تشغيل برنامج التطبيق. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>الآلة %1</translation>
    </message>
    <message>
        <source>%1 (64-bit, little-endian)</source>
        <translation>%1 (64 بت، ترتيب little-endian)</translation>
    </message>
    <message>
        <source>%1 (64-bit, big-endian)</source>
        <translation>%1 (64 بت، ترتيب big-endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, little-endian)</source>
        <translation>%1 (32 بت، ترتيب little-endian)</translation>
    </message>
    <message>
        <source>%1 (32-bit, big-endian)</source>
        <translation>%1 (32 بت، ترتيب big-endian)</translation>
    </message>
    <message>
        <source>%1 is a damaged ELF file, not a program</source>
        <translation>%1 ملف ELF تالف، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is an ELF object file, not a program</source>
        <translation>%1 ملف كائن ELF، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is an ELF core dump, not a program</source>
        <translation>%1 تفريغ ذاكرة ELF (core dump)، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is an ELF file of type %2, not a program</source>
        <translation>%1 ملف ELF من النوع %2، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is an ELF executable for %2, expected one for %3</source>
        <translation>%1 ملف تنفيذي ELF لـ %2، والمتوقع واحد لـ %3</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names no interpreter, not a program</source>
        <translation>%1 سكربت لا يذكر سطر #! فيه أي مفسّر، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line is longer than %2 bytes, not a program</source>
        <translation>%1 سكربت سطر #! فيه أطول من %2 بايت، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is a script whose #! line names &quot;%2&quot;, not an absolute interpreter path</source>
        <translation>%1 سكربت يذكر سطر #! فيه &quot;%2&quot;، وهو ليس مسارًا مطلقًا لمفسّر</translation>
    </message>
    <message>
        <source>%1 is an empty file, not a program</source>
        <translation>%1 ملف فارغ، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is a text file without a #! line, not a program</source>
        <translation>%1 ملف نصي بلا سطر #!، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is neither an ELF executable nor a script with a #! line, not a program</source>
        <translation>%1 ليس ملفًا تنفيذيًا ELF ولا سكربتًا بسطر #!، وليس برنامجًا</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, expected a regular file</source>
        <translation>%1 رابط رمزي، والمتوقع ملف عادي</translation>
    </message>
    <message>
        <source>%1 is a folder, expected a regular file</source>
        <translation>%1 مجلد، والمتوقع ملف عادي</translation>
    </message>
    <message>
        <source>%1 is a special file, expected a regular file</source>
        <translation>%1 ملف خاص، والمتوقع ملف عادي</translation>
    </message>
    <message>
        <source>%1 has mode %2, expected one with the owner&apos;s execute bit</source>
        <translation>وضع %1 هو %2، والمتوقع وضع فيه بت التنفيذ للمالك</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>Info.plist lacks %1</source>
        <translation>يفتقد Info.plist إلى %1</translation>
    </message>
    <message>
        <source>CFBundleExecutable &quot;%1&quot; is not a file name in Contents/MacOS</source>
        <translation>CFBundleExecutable &quot;%1&quot; ليس اسم ملف في Contents/MacOS</translation>
    </message>
    <message>
        <source>Untrusted release address.</source>
        <translation>عنوان إصدار غير موثوق.</translation>
    </message>
    <message>
        <source>the archive has %1 bytes, the release says %2</source>
        <translation>حجم الأرشيف %1 بايت، والإصدار يذكر %2</translation>
    </message>
    <message>
        <source>the archive&apos;s SHA-256 is %1, the release says %2</source>
        <translation>قيمة SHA-256 للأرشيف هي %1، والإصدار يذكر %2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>the version of a copy</comment>
        <translation>غير معروفة</translation>
    </message>
    <message>
        <source>Local build</source>
        <comment>the source of a copy</comment>
        <translation>بناء محلي</translation>
    </message>
    <message>
        <source>Download integrity check failed. Installed app was kept.</source>
        <translation>فشل فحص سلامة التنزيل. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>Kept %1: %2 holds no copy of the app whose signature verifies.</source>
        <translation>أُبقي على %1: لا يحوي %2 نسخة من التطبيق يجتاز توقيعها التحقق.</translation>
    </message>
    <message>
        <source>Another installation is in progress. Installed app was kept.</source>
        <translation>عملية تثبيت أخرى جارية. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>The app folder is not a regular directory.</source>
        <translation>مجلد التطبيق ليس مجلدًا عاديًا.</translation>
    </message>
    <message>
        <source>A newer build is installed. Downgrades are blocked.</source>
        <translation>بناء أحدث مثبّت. الرجوع إلى نسخة أقدم ممنوع.</translation>
    </message>
    <message>
        <source>An unrelated app occupies the install location.</source>
        <translation>تطبيق لا علاقة له يشغل موقع التثبيت.</translation>
    </message>
    <message>
        <source>App identity/version differs from its signed release.</source>
        <translation>هوية التطبيق أو نسخته تختلف عن إصداره الموقّع.</translation>
    </message>
    <message>
        <source>App signature rejected. Installed app was kept.</source>
        <translation>رُفض توقيع التطبيق. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>Contents/Info.plist is missing or not a property list</source>
        <translation>Contents/Info.plist مفقود أو ليس قائمة خصائص</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, the release says &quot;%3&quot;</source>
        <translation>%1 &quot;%2&quot;، والإصدار يذكر &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>InstallFlow</name>
    <message>
        <source>Cancelling…</source>
        <translation>جارٍ الإلغاء…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button&apos;s title: stops the download.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Downloading verified release…</source>
        <translation>جارٍ تنزيل الإصدار الموثّق…</translation>
    </message>
    <message>
        <source>Downloading · %1</source>
        <translation>جارٍ التنزيل · %1</translation>
    </message>
    <message>
        <source>The app could not close. Save and quit it, then try again.</source>
        <translation>تعذّر إغلاق التطبيق. احفظ عملك وأغلقه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The app is still open. Save and quit it, then try again.</source>
        <translation>التطبيق ما زال مفتوحًا. احفظ عملك وأغلقه، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Installing…</source>
        <extracomment>A button&apos;s title while the installation runs.</extracomment>
        <translation>جارٍ التثبيت…</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>جارٍ التحقق والتثبيت…</translation>
    </message>
    <message>
        <source>Moving to the Trash…</source>
        <translation>جارٍ النقل إلى سلة المهملات…</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>نُقل %1 إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>%1 installed.</source>
        <translation>تم تثبيت %1.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>أُلغي التحديث. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>Downloading · %1 of %2</source>
        <translation>جارٍ التنزيل · %1 من %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>cannot write the preview image to %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>تتعذّر كتابة صورة المعاينة إلى %1</translation>
    </message>
    <message>
        <source>tesmo Apps is already running but does not answer</source>
        <translation>tesmo Apps قيد التشغيل بالفعل لكنه لا يستجيب</translation>
    </message>
    <message>
        <source>no display found; --snapshot PATH writes a preview image without one</source>
        <translation>لم يُعثر على شاشة؛ --snapshot PATH يكتب صورة معاينة من دونها</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Removal</name>
    <message>
        <source>%1 was moved to the Trash only in part: %2 went; %3 could not be moved and stays.</source>
        <translation>نُقل %1 إلى سلة المهملات جزئيًا فقط: نُقل %2؛ وتعذّر نقل %3 فبقي في مكانه.</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 غير مثبّت.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>تعذّر نقل %1 إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>no trash folder: HOME is not set</source>
        <translation>لا يوجد مجلد لسلة المهملات: HOME غير مضبوط</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>success</source>
        <translation>نجاح</translation>
    </message>
    <message>
        <source>service unavailable</source>
        <translation>الخدمة غير متاحة</translation>
    </message>
    <message>
        <source>bundle unreadable</source>
        <translation>تتعذّر قراءة الحزمة</translation>
    </message>
    <message>
        <source>not signed</source>
        <translation>غير موقّع</translation>
    </message>
    <message>
        <source>invalid signature file</source>
        <translation>ملف توقيع غير صالح</translation>
    </message>
    <message>
        <source>invalid requirement</source>
        <translation>متطلب غير صالح</translation>
    </message>
    <message>
        <source>invalid flags</source>
        <translation>أعلام غير صالحة</translation>
    </message>
    <message>
        <source>invalid signature</source>
        <translation>توقيع غير صالح</translation>
    </message>
    <message>
        <source>requirement not met</source>
        <translation>المتطلب غير مستوفى</translation>
    </message>
    <message>
        <source>invalid manifest</source>
        <translation>بيان غير صالح</translation>
    </message>
    <message>
        <source>resource added</source>
        <translation>مورد مضاف</translation>
    </message>
    <message>
        <source>resource missing</source>
        <translation>مورد مفقود</translation>
    </message>
    <message>
        <source>resource modified</source>
        <translation>مورد معدّل</translation>
    </message>
    <message>
        <source>forbidden entry</source>
        <translation>إدخال محظور</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>The bundle&apos;s folders are nested too deeply.</source>
        <translation>مجلدات الحزمة متداخلة بعمق مفرط.</translation>
    </message>
    <message>
        <source>code signature: %1</source>
        <translation>توقيع الشيفرة: %1</translation>
    </message>
    <message>
        <source>signed by certificate %1, this build trusts %2</source>
        <translation>موقّع بالشهادة %1، وهذا البناء يثق بـ %2</translation>
    </message>
    <message>
        <source>signed as %1, expected %2</source>
        <translation>موقّع باسم %1، والمتوقع %2</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>No verified release is cached. Check for updates.</source>
        <translation>لا يوجد إصدار موثّق مخزّن. ابحث عن تحديثات.</translation>
    </message>
    <message>
        <source>Update cancelled. Installed app was kept.</source>
        <translation>أُلغي التحديث. أُبقي على التطبيق المثبّت.</translation>
    </message>
    <message>
        <source>up to date</source>
        <extracomment>A column of --list.</extracomment>
        <translation>محدّث</translation>
    </message>
    <message>
        <source>damaged: does not verify (%1)</source>
        <extracomment>A column of --list; %1 is the reason, as the system or the verifier says it.</extracomment>
        <translation>تالف: لا يجتاز التحقق (%1)</translation>
    </message>
    <message>
        <source>no verified release is cached</source>
        <extracomment>A column of --list.</extracomment>
        <translation>لا يوجد إصدار موثّق مخزّن</translation>
    </message>
    <message>
        <source>Waiting for another installation to finish…
</source>
        <translation>في انتظار انتهاء عملية تثبيت أخرى…
</translation>
    </message>
    <message>
        <source>Checking signed releases…</source>
        <translation>جارٍ البحث عن إصدارات موقّعة…</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <extracomment>%1 is the date and time of the check.</extracomment>
        <translation>تم البحث في %1.</translation>
    </message>
    <message>
        <source>%1 Cached apps remain available.</source>
        <extracomment>%1 is the sentence that says why the check failed.</extracomment>
        <translation>%1 تبقى التطبيقات المخزّنة متاحة.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>%1 is not installed.</source>
        <translation>%1 غير مثبّت.</translation>
    </message>
    <message>
        <source>%1 is already installed.</source>
        <translation>%1 مثبّت بالفعل.</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <translation>%1 محدّث.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>كل شيء محدّث.</translation>
    </message>
    <message>
        <source>%1 is damaged: it does not verify. --install %2 replaces it with the verified release.</source>
        <extracomment>%1 is the app&apos;s name, %2 its id, which stays as typed after --install.</extracomment>
        <translation>%1 تالف: لا يجتاز التحقق. الأمر --install %2 يضع الإصدار الموثّق مكانه.</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to update.</source>
        <translation>%1 قيد التشغيل. أغلقه لتحديثه.</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>جارٍ تنزيل %1…</translation>
    </message>
    <message>
        <source>Downloading %1 · %2</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received so far.</extracomment>
        <translation>جارٍ تنزيل %1 · %2</translation>
    </message>
    <message>
        <source>Downloading %1 · %2 of %3 (%4%)</source>
        <extracomment>%1 is the app&apos;s name, %2 the size received, %3 the whole size, %4 the share received in percent.</extracomment>
        <translation>جارٍ تنزيل %1 · %2 من %3 (%4%)</translation>
    </message>
    <message>
        <source>Verifying and installing…</source>
        <translation>جارٍ التحقق والتثبيت…</translation>
    </message>
    <message>
        <source>%1 updated from %2 to %3.</source>
        <extracomment>%1 is the app&apos;s name, %2 the version it had, %3 the version it has now.</extracomment>
        <translation>تم تحديث %1 من %2 إلى %3.</translation>
    </message>
    <message>
        <source>%1 %2 installed.</source>
        <translation>تم تثبيت %1 %2.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the Trash.</source>
        <translation>تعذّر نقل %1 إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>no data folder: HOME is not set</source>
        <translation>لا يوجد مجلد بيانات: HOME غير مضبوط</translation>
    </message>
    <message>
        <source>%1 is running. Quit it to move it to the Trash.</source>
        <translation>%1 قيد التشغيل. أغلقه لنقله إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>%1 moved to the Trash.</source>
        <translation>نُقل %1 إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>the output cannot be written (%1); the commands go on without it.
</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>تتعذّر كتابة المخرجات (%1)؛ تستمر الأوامر من دونها.
</translation>
    </message>
    <message>
        <source>install available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what installing it downloads (&quot;310 MB&quot;).</extracomment>
        <translation>متاح للتثبيت: %1 · %2</translation>
    </message>
    <message>
        <source>update available: %1 · %2</source>
        <extracomment>A column of --list; %1 is a version, %2 what the update downloads (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>تحديث متاح: %1 · %2</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <extracomment>%1 is what the install or update downloaded (&quot;4.2 MB of 310 MB&quot;).</extracomment>
        <translation>تم تنزيل %1.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>%1 %2 is ready to update.</source>
        <extracomment>%1 is the app&apos;s name, %2 its version.</extracomment>
        <translation>%1 %2 جاهز للتحديث.</translation>
    </message>
    <message>
        <source>%1 %2 is ready to install.</source>
        <translation>%1 %2 جاهز للتثبيت.</translation>
    </message>
    <message>
        <source>An app is ready in tesmo Apps</source>
        <translation>تطبيق جاهز في tesmo Apps</translation>
    </message>
    <message numerus="yes">
        <source>Apps are ready in tesmo Apps</source>
        <translation>
            <numerusform>تطبيقات جاهزة في tesmo Apps</numerusform>
            <numerusform>تطبيق جاهز في tesmo Apps</numerusform>
            <numerusform>تطبيقان جاهزان في tesmo Apps</numerusform>
            <numerusform>تطبيقات جاهزة في tesmo Apps</numerusform>
            <numerusform>تطبيقات جاهزة في tesmo Apps</numerusform>
            <numerusform>تطبيقات جاهزة في tesmo Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Open tesmo Apps</source>
        <translation>فتح tesmo Apps</translation>
    </message>
</context>
<context>
    <name>VerifiedDetails</name>
    <message>
        <source>Installed copy: checking its code signature…</source>
        <translation>النسخة المثبّتة: جارٍ التحقق من توقيع الشيفرة الخاص بها…</translation>
    </message>
    <message>
        <source>Installed copy: its code signature verifies now against the maker&apos;s certificate.</source>
        <translation>النسخة المثبّتة: توقيع الشيفرة الخاص بها يجتاز الآن التحقق بشهادة الصانع.</translation>
    </message>
    <message>
        <source>Installed copy: its code signature does not verify against the maker&apos;s certificate.</source>
        <translation>النسخة المثبّتة: توقيع الشيفرة الخاص بها لا يجتاز التحقق بشهادة الصانع.</translation>
    </message>
    <message>
        <source>Signed catalog revision %1, valid until %2.</source>
        <extracomment>%1 is the catalog&apos;s revision number, %2 the date and time it expires.</extracomment>
        <translation>فهرس موقّع، المراجعة %1، صالح حتى %2.</translation>
    </message>
    <message>
        <source>No verified catalog is cached.</source>
        <translation>لا يوجد فهرس موثّق مخزّن.</translation>
    </message>
    <message numerus="yes">
        <source>Release %1, build %2, %3 bytes.</source>
        <extracomment>%1 is a version, %2 a build number, %3 the number of bytes of its archive.</extracomment>
        <translation>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
            <numerusform>الإصدار %1، البناء %2، %3 بايت.</numerusform>
        </translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>%1 is the release host, a web address.</extracomment>
        <translation>من %1</translation>
    </message>
    <message>
        <source>The catalog lists no release of this app.</source>
        <translation>لا يذكر الفهرس أي إصدار لهذا التطبيق.</translation>
    </message>
    <message>
        <source>Not installed.</source>
        <translation>غير مثبّت.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Check for updates</source>
        <extracomment>The button that checks the release host now.</extracomment>
        <translation>البحث عن تحديثات</translation>
    </message>
    <message>
        <source>computer friend</source>
        <extracomment>The maker&apos;s motto under the heading.</extracomment>
        <translation>computer friend</translation>
    </message>
    <message>
        <source>Installed apps work offline.</source>
        <translation>التطبيقات المثبّتة تعمل دون اتصال.</translation>
    </message>
    <message>
        <source>Open %1 in the browser</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>فتح %1 في المتصفح</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>A menu item.</extracomment>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Quit tesmo Apps</source>
        <extracomment>A menu item; &quot;tesmo Apps&quot; is the program&apos;s name.</extracomment>
        <translation>إنهاء tesmo Apps</translation>
    </message>
    <message>
        <source>Checking…</source>
        <extracomment>The check button&apos;s title while a check runs.</extracomment>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Verified releases from %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>إصدارات موثّقة من %1</translation>
    </message>
    <message>
        <source>Preview. No network requests or installs.</source>
        <translation>معاينة. لا طلبات شبكة ولا عمليات تثبيت.</translation>
    </message>
    <message>
        <source>Installed %1 · update available</source>
        <extracomment>%1 is a version.</extracomment>
        <translation>مثبّت: %1 · تحديث متاح</translation>
    </message>
</context>
</TS>
