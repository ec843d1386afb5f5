<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>用一个快捷键翻译您在任何应用中选中的文本。
%1

翻译由 DeepL 提供，使用您自己的 API 密钥。</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>关于 Parlivo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>以 MIT 许可证发布的自由软件。</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>此桌面没有系统托盘，因此无法显示 Parlivo 的图标和菜单。请在面板中添加系统托盘（通知区域）：图标会出现在那里，菜单中有“设置…”。</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>区域中未找到文本。</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>无法读取屏幕上的文本：未安装文字识别所需的语言数据。请安装 %1。</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>读取区域用时超过 5 秒，已停止。请尝试更小的区域。</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>无法读取区域中的文本。</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>此桌面不向 Parlivo 提供屏幕图像，因此无法读取屏幕的任何区域。</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>您的部分语言没有文字识别数据，因此文本可能被误读：请安装 %1。</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>安装 Parlivo 的桌面文件后即可使用替换</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>此桌面不允许 Parlivo 向其他程序输入</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>译文</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>复制  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>替换选中内容  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>替换选中内容</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>输入或编辑文本 (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>使卡片保持打开并可移动 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>要翻译的文本</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>输入或粘贴要翻译的文本</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>所有语言</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>未粘贴</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>未粘贴任何内容：文本来源的窗口已关闭或失去了键盘焦点。译文已在剪贴板中。</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>请求已取消</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>不支持的请求方法“%1”</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>请求未发送：某个请求头含有换行符或其他请求头无法携带的字符</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>回复超过 %1 MB，未读取完毕</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>操作超时：%1 毫秒内没有数据，已接收 %2 字节</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>操作超时：%1 毫秒后仍未完成，已接收 %2 字节</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>DeepL 返回了错误的响应（HTTP %1）。</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>您的 DeepL API 密钥含有换行符或其他不可见的控制字符。请在 Parlivo → 设置… 中重新粘贴。</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL 在 %1 秒内没有响应。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL 在 %1 秒内没有完成响应。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>DeepL 服务器拒绝了连接。请稍后重试。</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>找不到 DeepL 服务器。请检查互联网连接后重试。</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>从这里无法到达 DeepL 服务器。请检查互联网连接后重试。</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>DeepL 本月额度已用完。</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL 拒绝了该 API 密钥。</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>DeepL 错误（HTTP %1）</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>您的密钥环已锁定，无法读取 DeepL API 密钥。请解锁后重试。</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>请在 Parlivo → 设置… 中添加您的 DeepL API 密钥</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>翻译已取消。</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>文本超过 1 MB，超出了 Parlivo 一次能翻译的长度。请分成较短的部分翻译。</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>术语表“%1”已不在 DeepL 上，已被移除。</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>无法加载 Parlivo 的网络模块（原因见日志）</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>没有可运行的显示：DISPLAY 和 WAYLAND_DISPLAY 均未设置</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>无法加载 Wayland 服务：%1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>无法连接到 Wayland 合成器“%1”</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>无法打开 X 显示“%1”</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>更多有错误的行：%1。</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>添加术语表</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>术语表文件 (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>删除术语表</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>要从您的 DeepL 账户中删除术语表“%1”吗？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>术语表</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>术语表：</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>新术语表的名称</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>新术语表：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>源语言</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>从文件添加…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>正在读取您的术语表…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>您的 DeepL 账户中还没有术语表。</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>术语表 %1 → %2：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>术语表是从一种语言到另一种语言的。</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>正在添加“%1”…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>已添加“%1”，共 %2 个条目。</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>正在删除“%1”…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>已删除“%1”。</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>第 %1 行：有一个术语为空。</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>第 %1 行：有一个术语超过 1024 字节。</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>第 %1 行：有一个术语包含制表符、换行符或其他控制字符。</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>第 %1 行：有一个术语以空格开头或结尾。</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>文件大于 10 MB，超过了 DeepL 对术语表的限制。</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>第 %1 行：这不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>第 %1 行：两个术语之间没有制表符。</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>第 %1 行：制表符多于一个；一个条目由两个术语组成。</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>第 %1 行：带引号的术语没有按 CSV 的规则闭合。</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>第 %1 行：有 %2 个字段；一个条目由两个术语组成，后面可以再跟它们的两种语言。</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>第 %1 行：语言 %2 与术语表的语言 (%3) 不符。</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>第 %1 行：“%2”已在第 %3 行出现。</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>文件中没有条目。</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>显示上一条翻译</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>还没有可显示的翻译。</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>翻译历史记录已关闭，因此没有上一条翻译可显示。您可以在设置中打开它。</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1，原文：%2，%3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Parlivo 历史记录</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>搜索译文和原文</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>删除所选的翻译（Delete）</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>复制所选的译文并关闭窗口（Enter）</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>还没有翻译。您做的每一次翻译都会保存在这里。</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>翻译历史记录已关闭。您可以在设置中打开它。</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>没有与搜索匹配的翻译。</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>清除翻译历史记录？</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>所有保留的翻译都将从这台计算机上删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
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
        <translation>无法注册 %1：另一个应用已在使用它。请在设置中另选一个。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>无法注册 %1：此键盘布局中没有能输入它的按键。请在设置中另选一个。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>无法注册 %1：此键盘没有它的某个修饰键。请在设置中另选一个。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>无法注册 %1：桌面没有接受它。菜单中的“翻译”项仍然可用。</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>此桌面不向程序提供全局快捷键。请在桌面的键盘设置中把“parlivo --translate”绑定到一个按键。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>无法注册 %1。</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>复制选中内容进行翻译，并粘贴译文</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>翻译选中内容</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>翻译屏幕区域</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KP Page Up</source>
        <translation>小键盘 Page Up</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>小键盘 Page Down</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>SysRq</source>
        <translation>SysRq</translation>
    </message>
</context>
<context>
    <name>KeyStoreCards</name>
    <message>
        <source>Keyring locked</source>
        <translation>密钥环已锁定</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>您的密钥环已锁定，无法读取 DeepL API 密钥。请在桌面显示的窗口中解锁，然后再次按下快捷键。</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>密钥环没有响应</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>密钥环没有响应，因此无法读取 DeepL API 密钥。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>发送按键的权限，以便应用复制您的选中内容（在 KDE 上，已安装的 Parlivo 桌面文件会授予它）。</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>复制无需授权：此桌面不允许任何程序发送按键，因此改由 Parlivo 的窗口读取您的选中内容（替换保持关闭）。</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>发送按键的权限，以便应用复制您的选中内容（sway 和其他 wlroots 桌面无需询问即可授予）。</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>发送按键的权限，以便应用复制您的选中内容（X11 桌面无需询问即可授予）。</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>在任何应用中选中文本并按 %1。卡片会显示译文，可直接复制或粘贴替换原文。

需要设置两件事：
1. DeepL API 密钥（免费套餐每月包含 500,000 个字符 — 设置中会显示剩余数量）。
2. %2

Parlivo 位于系统托盘中（对话气泡图标）。

它是 Tavrinor 的免费软件。如果它对您有帮助，请请我们喝杯咖啡 — 这让它能持续更新。</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo 会替您按下 Ctrl+C 复制选中内容，并用 Ctrl+V 粘贴译文。只有在安装了 Parlivo 的桌面文件后，KDE 才允许它按键和查看窗口。

请安装 Parlivo 的软件包，或将 Exec= 写有 parlivo 程序完整路径的 com.tavrinor.Parlivo.desktop 放到 ~/.local/share/applications 中。您输入的内容不会被记录；只有在按下快捷键时，选中的文本才会发送给 DeepL。

安装桌面文件后，请点击“重新启动” — Parlivo 会在启动时检查。</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo 会替您按下 Ctrl+C 复制选中内容，并用 Ctrl+V 粘贴译文。此 X 服务器不允许 Parlivo 发送按键（缺少 XTEST 扩展）。

请使用带有 XTEST 扩展的 X 服务器：除非被关闭，桌面默认都启用了它。您输入的内容不会被记录；只有在按下快捷键时，选中的文本才会发送给 DeepL。

X 服务器提供该扩展后，请点击“重新启动” — Parlivo 会在启动时检查。</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>欢迎使用 Parlivo</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>允许 Parlivo 发送按键</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>没有选中文本。</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>拥有剪贴板的应用响应太慢，无法完整应答。没有复制任何内容，您的剪贴板也没有改变。</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The header&apos;s source language when DeepL did not say which one it found, as in &quot;Auto → English&quot;.</extracomment>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;parlivo --help&apos;.</source>
        <translation>请尝试“parlivo --help”。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>意外的参数 %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>一次只能使用一个命令</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest 只能单独运行</translation>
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
        <translation>用法: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
用一个快捷键翻译您在任何程序中选中的文本。常驻于系统托盘。

  --translate  正在运行的 Parlivo 翻译当前选中内容，与其快捷键相同（若没有正在运行的
               实例则先启动一个）。在 Parlivo 的快捷键无法使用的桌面上，请在桌面设置中
               把此命令绑定到快捷键。
  --text [TEXT]
               正在运行的 Parlivo 显示带有输入框的卡片，框中为 TEXT，
               给出时即翻译
  --area       正在运行的 Parlivo 使屏幕变暗：拖动选取一个区域，其中读取的文本
               将被翻译（Esc 取消）
  --settings   正在运行的 Parlivo 打开其设置（若没有正在运行的实例则先启动一个）
  --last       正在运行的 Parlivo 在指针旁的卡片上再次显示上一条翻译
  --history    正在运行的 Parlivo 打开其翻译历史记录
  --selftest   截取第一个正在运行的文本编辑器中的文本，并把结果写入临时目录中的
               selftest.txt
  --help       显示此说明
  --version    显示版本

在另一个 Parlivo 运行时启动，parlivo 会打开那个实例的设置并退出。
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>另一个程序占用了会话总线上 Parlivo 的名称，且不以 Parlivo 的方式应答；此 Parlivo 将独立启动，不接受其他启动发来的命令</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Parlivo 运行期间通过 sway 的 IPC 绑定。</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>已注册到 KDE 的全局快捷键。</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>此桌面不向程序提供全局快捷键。请在桌面的键盘设置中
把“parlivo --translate”绑定到一个按键。</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Parlivo 设置</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>免费密钥以 :fx 结尾。可在 %1 获取</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>获取免费密钥…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>保存翻译历史记录</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>保留的翻译数</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>DeepL API 密钥：</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>本月用量：</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>快捷键：</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>点击后按下按键。须包含 Ctrl、Alt 或 Super。</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>我的语言：</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>将我的语言翻译为：</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>保留的翻译数：</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>DeepL API 密钥</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>正在读取密钥环…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>已保留保存的密钥；输入即可替换</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>粘贴您的 DeepL API 密钥</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>非正式</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>正式程度：</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>屏幕区域快捷键：</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>输入快捷键…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — 选中内容翻译器</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>翻译选中内容（%1）</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>显示上一条翻译</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>历史记录…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ 请我喝杯咖啡…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Tavrinor 的更多免费应用…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>关于 Parlivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>我的语言：%1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>翻译为：%1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>翻译文本…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>翻译屏幕区域…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>正在读取选中内容…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>剩余 %1 / %2 个字符</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>添加密钥后即可查看额度</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL 不接受此密钥</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>无法连接 DeepL</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>密钥含有换行符或控制字符</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>无法将密钥存入密钥环</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>密钥环没有响应</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>密钥环已锁定</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>密钥环已锁定：密钥未保存</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL 无法翻译为“%1”。</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL 无法翻译为“%1”；但可以翻译为 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>“%1”不是 DeepL 认识的语言。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 需要一个语言代码。</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality 需要 formal、informal 或 default。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>“%1”不是正式程度；请使用 formal、informal 或 default。</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary 需要一个术语表的名称。</translation>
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
        <translation>用法: parlivo-translate [选项]... [--] [单词]...
翻译以空格连接的单词，没有单词时翻译标准输入，使用密钥环中保存的 DeepL 密钥。
您的语言的文本会译为您选择的另一种语言，其他文本译为您的语言。

  --to CODE      翻译为此 DeepL 目标语言（EN-GB、DE、PT-BR……）
  --from CODE    文本是此语言（EN、DE……）
      --formality formal|informal|default
                 称呼的正式程度（目标语言有此区分时）
      --html     文本为 HTML：保留其标签并输出翻译后的 HTML
      --glossary 名称  使用您 DeepL 账户中的这个术语表翻译
  -b, --brief    只输出译文，不输出语言行
      --list-languages  输出 --to 接受的代码，每个附带其语言名称
      --list-glossaries  列出您的术语表：名称、语言和条目数
  -h, --help     输出此帮助
      --version  输出版本
  --             其后都是单词，即使以“-”开头

退出状态：0 已翻译，1 未翻译（原因在标准错误输出），2 命令行错误。
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>您的 DeepL 账户中没有术语表“%1”。</translation>
    </message>
</context>
</TS>
