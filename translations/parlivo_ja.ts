<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Translates the text you select in any app, with one shortcut.
%1

Translations by DeepL, using your own API key.</source>
        <extracomment>The About box; %1 is the donation page&apos;s address.</extracomment>
        <translation>どのアプリで選択したテキストも、ショートカット一つで翻訳します。
%1

翻訳は DeepL によるもので、ご自身の API キーを使います。</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Parlivo について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, as &quot;0.1.0&quot;.</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This desktop has no system tray, so Parlivo&apos;s icon and its menu can&apos;t be shown. Add a system tray (notification area) to your panel: the icon appears there, and Settings… is in its menu.</source>
        <translation>このデスクトップにはシステムトレイがないため、Parlivo のアイコンとメニューを表示できません。パネルにシステムトレイ (通知領域) を追加してください。アイコンがそこに表示され、メニューに「設定…」があります。</translation>
    </message>
</context>
<context>
    <name>AreaReading</name>
    <message>
        <source>No text found in the area.</source>
        <translation>領域内にテキストが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Text on the screen can&apos;t be read: no language data for the text recognition is installed. Install %1.</source>
        <translation>画面上のテキストを読み取れません: 文字認識用の言語データがインストールされていません。%1 をインストールしてください。</translation>
    </message>
    <message>
        <source>Reading the area took more than 5 seconds and was stopped. Try a smaller area.</source>
        <translation>領域の読み取りに 5 秒以上かかったため中止しました。もっと小さな領域をお試しください。</translation>
    </message>
    <message>
        <source>The text in the area could not be read.</source>
        <translation>領域内のテキストを読み取れませんでした。</translation>
    </message>
    <message>
        <source>This desktop gives Parlivo no picture of the screen, so no area of it can be read.</source>
        <translation>このデスクトップは Parlivo に画面の画像を提供しないため、画面の領域を読み取れません。</translation>
    </message>
    <message>
        <source>Some of your languages have no text recognition data, so the text may be misread: install %1.</source>
        <translation>一部の言語に文字認識用のデータがないため、テキストが誤って読み取られる可能性があります: %1 をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Replace works once Parlivo&apos;s desktop file is installed</source>
        <translation>置換は Parlivo のデスクトップファイルをインストールすると使えます</translation>
    </message>
    <message>
        <source>This desktop does not let Parlivo type into other programs</source>
        <translation>このデスクトップでは Parlivo が他のプログラムに入力できません</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copy  Ctrl+C</source>
        <extracomment>The card&apos;s buttons: the action, two spaces, its key as the desktop writes it.</extracomment>
        <translation>コピー  Ctrl+C</translation>
    </message>
    <message>
        <source>Replace selection  Ctrl+V</source>
        <translation>選択範囲を置換  Ctrl+V</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Replace selection</source>
        <translation>選択範囲を置換</translation>
    </message>
    <message>
        <source>Translate into</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>テキストを編集</translation>
    </message>
    <message>
        <source>Type or edit the text (Ctrl+E)</source>
        <extracomment>The tool tip of the card&apos;s Edit control: what it does and its key.</extracomment>
        <translation>テキストを入力または編集 (Ctrl+E)</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Keep the card open and movable (Ctrl+P)</source>
        <extracomment>The tool tip of the card&apos;s Pin control: what it does and its key.</extracomment>
        <translation>カードを開いたまま移動できるようにする (Ctrl+P)</translation>
    </message>
    <message>
        <source>Text to translate</source>
        <translation>翻訳するテキスト</translation>
    </message>
    <message>
        <source>Type or paste the text to translate</source>
        <translation>翻訳するテキストを入力または貼り付け</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>すべての言語</translation>
    </message>
</context>
<context>
    <name>CardController</name>
    <message>
        <source>Not pasted</source>
        <translation>貼り付けられませんでした</translation>
    </message>
    <message>
        <source>Nothing was pasted: the window the text came from is gone or lost the keyboard. The translation is on the clipboard.</source>
        <translation>何も貼り付けられませんでした。テキストの元のウィンドウが閉じられたか、キーボードのフォーカスを失いました。翻訳はクリップボードにあります。</translation>
    </message>
</context>
<context>
    <name>CurlTransport</name>
    <message>
        <source>Request cancelled</source>
        <translation>リクエストを取り消しました</translation>
    </message>
    <message>
        <source>Unsupported request method &quot;%1&quot;</source>
        <translation>サポートされていないリクエストメソッド「%1」</translation>
    </message>
    <message>
        <source>The request was not sent: a header holds a line break or another character headers cannot carry</source>
        <translation>リクエストは送信されませんでした。ヘッダーに改行など、ヘッダーに含められない文字があります</translation>
    </message>
    <message>
        <source>The reply was larger than %1 MB and was not read to the end</source>
        <translation>応答が %1 MB を超えたため、最後まで読み込みませんでした</translation>
    </message>
    <message>
        <source>Operation timed out: no data moved for %1 milliseconds, %2 bytes received</source>
        <translation>タイムアウト: %1 ミリ秒間データがありません (%2 バイト受信)</translation>
    </message>
    <message>
        <source>Operation timed out: not done after %1 milliseconds, %2 bytes received</source>
        <translation>タイムアウト: %1 ミリ秒後も完了しません (%2 バイト受信)</translation>
    </message>
</context>
<context>
    <name>DeepL</name>
    <message>
        <source>Bad response from DeepL (HTTP %1).</source>
        <extracomment>%1 is the HTTP status code, as &quot;502&quot;.</extracomment>
        <translation>DeepL からの応答が不正です (HTTP %1)。</translation>
    </message>
    <message>
        <source>Your DeepL API key contains a line break or another invisible control character. Paste it again in Parlivo → Settings…</source>
        <translation>DeepL API キーに改行など見えない制御文字が含まれています。Parlivo → 設定… でもう一度貼り付けてください</translation>
    </message>
    <message>
        <source>DeepL did not answer within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 10.</extracomment>
        <translation>DeepL が %1 秒以内に応答しませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>DeepL did not finish answering within %1 seconds. Check the connection and try again.</source>
        <extracomment>%1 is a number of seconds, 30.</extracomment>
        <translation>DeepL が %1 秒以内に応答を終えませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>DeepL&apos;s server refused the connection. Try again in a moment.</source>
        <translation>DeepL のサーバーが接続を拒否しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>DeepL&apos;s server could not be found. Check the internet connection and try again.</source>
        <translation>DeepL のサーバーが見つかりません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is no way to DeepL&apos;s server from here. Check the internet connection and try again.</source>
        <translation>ここから DeepL のサーバーに到達できません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>DeepL monthly quota used up.</source>
        <translation>DeepL の月間上限に達しました。</translation>
    </message>
    <message>
        <source>DeepL rejected the API key.</source>
        <translation>DeepL が API キーを拒否しました。</translation>
    </message>
    <message>
        <source>DeepL error (HTTP %1)</source>
        <translation>DeepL のエラー (HTTP %1)</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it, then try again.</source>
        <translation>キーリングがロックされているため、DeepL API キーを読み取れません。ロックを解除して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Add your DeepL API key in Parlivo → Settings…</source>
        <translation>Parlivo → 設定… で DeepL API キーを追加してください</translation>
    </message>
    <message>
        <source>The translation was cancelled.</source>
        <translation>翻訳を取り消しました。</translation>
    </message>
    <message>
        <source>The text is longer than 1 MB, more than Parlivo translates at once. Translate it in shorter parts.</source>
        <translation>テキストが 1 MB を超えており、Parlivo が一度に翻訳できる量を超えています。短く分けて翻訳してください。</translation>
    </message>
    <message>
        <source>The glossary “%1” no longer exists on DeepL and was removed.</source>
        <extracomment>One line on the card under the translation; %1 is the glossary&apos;s name.</extracomment>
        <translation>用語集「%1」は DeepL に存在しなくなったため、削除しました。</translation>
    </message>
</context>
<context>
    <name>DeferredCore</name>
    <message>
        <source>Parlivo&apos;s network module could not be loaded (the log says why)</source>
        <translation>Parlivo のネットワークモジュールを読み込めませんでした (理由はログにあります)</translation>
    </message>
</context>
<context>
    <name>DesktopChoice</name>
    <message>
        <source>no display to run on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>実行する画面がありません: DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>cannot load the Wayland services: %1</source>
        <translation>Wayland のサービスを読み込めません: %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland compositor &quot;%1&quot;</source>
        <translation>Wayland コンポジター「%1」に接続できません</translation>
    </message>
    <message>
        <source>cannot open the X display &quot;%1&quot;</source>
        <translation>X ディスプレイ「%1」を開けません</translation>
    </message>
</context>
<context>
    <name>Glossaries</name>
    <message>
        <source>More lines with errors: %1.</source>
        <extracomment>After the first lines with errors of a glossary file; %1 is how many more there are.</extracomment>
        <translation>ほかにもエラーのある行: %1 行。</translation>
    </message>
    <message>
        <source>Add a Glossary</source>
        <translation>用語集を追加</translation>
    </message>
    <message>
        <source>Glossary files (*.tsv *.csv)</source>
        <translation>用語集ファイル (*.tsv *.csv)</translation>
    </message>
    <message>
        <source>Delete Glossary</source>
        <extracomment>%1 is the glossary&apos;s name.</extracomment>
        <translation>用語集を削除</translation>
    </message>
    <message>
        <source>Delete the glossary “%1” from your DeepL account?</source>
        <translation>DeepL アカウントから用語集「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>エントリ</translation>
    </message>
    <message>
        <source>Glossaries</source>
        <translation>用語集</translation>
    </message>
    <message>
        <source>Glossaries:</source>
        <translation>用語集:</translation>
    </message>
    <message>
        <source>Name of the new glossary</source>
        <translation>新しい用語集の名前</translation>
    </message>
    <message>
        <source>New glossary:</source>
        <translation>新しい用語集:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>翻訳元</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Add from File…</source>
        <translation>ファイルから追加…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reading your glossaries…</source>
        <translation>用語集を読み込んでいます…</translation>
    </message>
    <message>
        <source>No glossaries in your DeepL account yet.</source>
        <translation>DeepL アカウントにはまだ用語集がありません。</translation>
    </message>
    <message>
        <source>Glossary %1 → %2:</source>
        <extracomment>The row of the glossary chosen for one direction; %1 and %2 are language names.</extracomment>
        <translation>用語集 %1 → %2:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Couldn&apos;t read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read.</extracomment>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>A glossary goes from one language into another.</source>
        <translation>用語集はある言語から別の言語への対応です。</translation>
    </message>
    <message>
        <source>Adding “%1”…</source>
        <extracomment>%1 is the new glossary&apos;s name.</extracomment>
        <translation>「%1」を追加しています…</translation>
    </message>
    <message>
        <source>Added “%1” with %2 entries.</source>
        <extracomment>%1 is the glossary&apos;s name, %2 how many entries it has.</extracomment>
        <translation>「%1」を追加しました (エントリ %2 件)。</translation>
    </message>
    <message>
        <source>Deleting “%1”…</source>
        <translation>「%1」を削除しています…</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>「%1」を削除しました。</translation>
    </message>
</context>
<context>
    <name>GlossaryEntries</name>
    <message>
        <source>Line %1: a term is empty.</source>
        <translation>%1 行目: 用語が空です。</translation>
    </message>
    <message>
        <source>Line %1: a term is longer than 1024 bytes.</source>
        <translation>%1 行目: 用語が 1024 バイトを超えています。</translation>
    </message>
    <message>
        <source>Line %1: a term holds a tab, a line break or another control character.</source>
        <translation>%1 行目: 用語にタブ、改行、またはその他の制御文字が含まれています。</translation>
    </message>
    <message>
        <source>Line %1: a term begins or ends with a space.</source>
        <translation>%1 行目: 用語の先頭または末尾に空白があります。</translation>
    </message>
    <message>
        <source>The file is larger than 10 MB, DeepL&apos;s limit for a glossary.</source>
        <translation>ファイルが 10 MB (DeepL の用語集の上限) を超えています。</translation>
    </message>
    <message>
        <source>Line %1: this is not UTF-8 text.</source>
        <translation>%1 行目: UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <source>Line %1: there is no tab between the two terms.</source>
        <translation>%1 行目: 2 つの用語の間にタブがありません。</translation>
    </message>
    <message>
        <source>Line %1: there is more than one tab; an entry is two terms.</source>
        <translation>%1 行目: タブが複数あります。エントリは 2 つの用語です。</translation>
    </message>
    <message>
        <source>Line %1: a quoted term is not closed as CSV closes it.</source>
        <translation>%1 行目: 引用符で囲んだ用語が CSV の規則どおりに閉じられていません。</translation>
    </message>
    <message>
        <source>Line %1: %2 fields; an entry is two terms, optionally followed by their two languages.</source>
        <extracomment>%2 is how many fields the line has.</extracomment>
        <translation>%1 行目: フィールドが %2 個あります。エントリは 2 つの用語で、その後に 2 つの言語を続けることもできます。</translation>
    </message>
    <message>
        <source>Line %1: the languages %2 are not the glossary&apos;s %3.</source>
        <extracomment>%2 are the languages the line names, %3 the glossary&apos;s, both as &quot;EN,DE&quot;.</extracomment>
        <translation>%1 行目: 言語 %2 は用語集の言語 (%3) と一致しません。</translation>
    </message>
    <message>
        <source>Line %1: “%2” is already on line %3.</source>
        <extracomment>%2 is the source term, %3 the number of the line it first came on.</extracomment>
        <translation>%1 行目: 「%2」はすでに %3 行目にあります。</translation>
    </message>
    <message>
        <source>The file has no entries.</source>
        <translation>ファイルにエントリがありません。</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Show Last Translation</source>
        <translation>最後の翻訳を表示</translation>
    </message>
    <message>
        <source>There is no translation to show yet.</source>
        <translation>表示できる翻訳はまだありません。</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off, so there is no last translation to show. You can turn it on in the settings.</source>
        <translation>翻訳履歴の保存がオフのため、表示できる最後の翻訳はありません。設定でオンにできます。</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A history entry&apos;s second line: its languages, then when it was translated.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, from: %2, %3</source>
        <translation>%1、元: %2、%3</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A history row&apos;s second line: the languages and time, then the original text.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Parlivo History</source>
        <translation>Parlivo の履歴</translation>
    </message>
    <message>
        <source>Search translations and originals</source>
        <translation>翻訳と原文を検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removes the chosen translation (Delete)</source>
        <translation>選んだ翻訳を削除します (Delete)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copies the chosen translation and closes the window (Return)</source>
        <translation>選んだ翻訳をコピーしてウィンドウを閉じます (Enter)</translation>
    </message>
    <message>
        <source>No translations yet. Each translation you make is kept here.</source>
        <translation>翻訳はまだありません。翻訳するたびにここに保存されます。</translation>
    </message>
    <message>
        <source>Keeping a history of translations is off. You can turn it on in the settings.</source>
        <translation>翻訳履歴の保存はオフです。設定でオンにできます。</translation>
    </message>
    <message>
        <source>No translation matches the search.</source>
        <translation>検索に一致する翻訳はありません。</translation>
    </message>
    <message>
        <source>Clear the history of translations?</source>
        <translation>翻訳の履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Every kept translation is deleted from this computer. This cannot be undone.</source>
        <translation>保存されたすべての翻訳がこのコンピューターから削除されます。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>%1 を登録できませんでした。別のアプリが使用しています。設定で別のものを選んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — no key of this keyboard layout types it. Pick another in Settings.</source>
        <translation>%1 を登録できませんでした。このキーボード配列にはこれを入力するキーがありません。設定で別のものを選んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — this keyboard has no key for one of its modifiers. Pick another in Settings.</source>
        <translation>%1 を登録できませんでした。このキーボードには修飾キーの一つがありません。設定で別のものを選んでください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1 — the desktop did not take it. The Translate entry in the menu still works.</source>
        <translation>%1 を登録できませんでした。デスクトップが受け付けませんでした。メニューの「翻訳」項目は引き続き使えます。</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind &quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>このデスクトップはプログラムにグローバルショートカットを提供しません。デスクトップのキーボード設定で「parlivo --translate」をキーに割り当ててください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t register %1.</source>
        <translation>%1 を登録できませんでした。</translation>
    </message>
</context>
<context>
    <name>KWin</name>
    <message>
        <source>Copies the selection to translate it and pastes the translation</source>
        <translation>選択範囲をコピーして翻訳し、翻訳を貼り付けます</translation>
    </message>
    <message>
        <source>Translate selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Translate screen area</source>
        <extracomment>The shortcut&apos;s name in KDE&apos;s shortcut settings.</extracomment>
        <translation>画面の領域を翻訳</translation>
    </message>
</context>
<context>
    <name>KeyLabels</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>BackSpace</translation>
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
        <translation>テンキー Page Up</translation>
    </message>
    <message>
        <source>KP Page Down</source>
        <translation>テンキー Page Down</translation>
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
        <translation>キーリングがロックされています</translation>
    </message>
    <message>
        <source>Your keyring is locked, so the DeepL API key cannot be read. Unlock it in the window your desktop shows, then press the shortcut again.</source>
        <translation>キーリングがロックされているため、DeepL API キーを読み取れません。デスクトップが表示するウィンドウでロックを解除し、もう一度ショートカットを押してください。</translation>
    </message>
    <message>
        <source>Keyring not answering</source>
        <translation>キーリングが応答しません</translation>
    </message>
    <message>
        <source>The keyring did not answer, so the DeepL API key could not be read. Try again in a moment.</source>
        <translation>キーリングが応答しなかったため、DeepL API キーを読み取れませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (on KDE, Parlivo&apos;s installed desktop file gives it).</source>
        <extracomment>The welcome&apos;s second thing to set up, on KDE Plasma (Wayland).</extracomment>
        <translation>キー入力を送る許可。アプリが選択範囲をコピーできるようにします (KDE では、インストールされた Parlivo のデスクトップファイルが許可を与えます)。</translation>
    </message>
    <message>
        <source>Nothing to allow for copying: this desktop lets no program send key presses, so Parlivo&apos;s window reads your selection instead (Replace stays off).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop that lets no program type (GNOME).</extracomment>
        <translation>コピーのために許可するものはありません。このデスクトップではどのプログラムもキー入力を送れないため、代わりに Parlivo のウィンドウが選択範囲を読み取ります (置換はオフのままです)。</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (sway and other wlroots desktops give it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on a Wayland desktop other than KDE&apos;s.</extracomment>
        <translation>キー入力を送る許可。アプリが選択範囲をコピーできるようにします (sway などの wlroots デスクトップは確認なしで許可します)。</translation>
    </message>
    <message>
        <source>Permission to send key presses, so the app can copy your selection (an X11 desktop gives it without asking).</source>
        <extracomment>The welcome&apos;s second thing to set up, on X11.</extracomment>
        <translation>キー入力を送る許可。アプリが選択範囲をコピーできるようにします (X11 デスクトップは確認なしで許可します)。</translation>
    </message>
    <message>
        <source>Select text in any app and press %1. A card shows the translation, ready to copy or paste over the original.

Two things to set up:
1. A DeepL API key (the free plan covers 500,000 characters a month — Settings shows how many you have left).
2. %2

Parlivo lives in the system tray (the speech-bubble icon).

It&apos;s free, from Tavrinor. If it helps you, please buy us a coffee — that&apos;s what keeps it updated.</source>
        <extracomment>The welcome; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;, %2 the second thing to set up, a sentence that names who gives the permission on this desktop.</extracomment>
        <translation>どのアプリでもテキストを選択して %1 を押してください。カードに翻訳が表示され、コピーしたり原文の上に貼り付けたりできます。

設定することは二つです:
1. DeepL API キー (無料プランは月 500,000 文字まで — 残りは設定で確認できます)。
2. %2

Parlivo はシステムトレイ (吹き出しのアイコン) にいます。

Tavrinor による無料のソフトウェアです。役に立ったら、コーヒーを一杯おごってください。それが更新を続ける力になります。</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. KDE lets Parlivo press keys and see windows only when its desktop file is installed.

Install Parlivo&apos;s package, or put com.tavrinor.Parlivo.desktop, with Exec= giving the full path of the parlivo program, in ~/.local/share/applications. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the desktop file is installed, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo はあなたの代わりに Ctrl+C を押して選択範囲をコピーし、Ctrl+V で翻訳を貼り付けます。KDE では、デスクトップファイルがインストールされている場合に限り、Parlivo がキーを押したりウィンドウを見たりできます。

Parlivo のパッケージをインストールするか、parlivo プログラムのフルパスを Exec= に書いた com.tavrinor.Parlivo.desktop を ~/.local/share/applications に置いてください。入力した内容は記録されません。ショートカットを押したときに選択したテキストだけが DeepL に送られます。

デスクトップファイルをインストールしたら「再起動」をクリックしてください — Parlivo は起動時に確認します。</translation>
    </message>
    <message>
        <source>Parlivo copies your selection by pressing Ctrl+C for you, and pastes the translation with Ctrl+V. This X server does not let Parlivo send key presses (the XTEST extension is missing).

Use an X server with the XTEST extension: desktops have it on unless it was turned off. Nothing you type is recorded; only the selected text is sent to DeepL when you press the hotkey.

Once the X server offers it, click “Restart” — Parlivo checks for it when it starts.</source>
        <translation>Parlivo はあなたの代わりに Ctrl+C を押して選択範囲をコピーし、Ctrl+V で翻訳を貼り付けます。この X サーバーは Parlivo がキー入力を送ることを許可しません (XTEST 拡張がありません)。

XTEST 拡張のある X サーバーを使ってください。無効にしていない限り、デスクトップでは有効になっています。入力した内容は記録されません。ショートカットを押したときに選択したテキストだけが DeepL に送られます。

X サーバーが対応したら「再起動」をクリックしてください — Parlivo は起動時に確認します。</translation>
    </message>
    <message>
        <source>Welcome to Parlivo</source>
        <translation>Parlivo へようこそ</translation>
    </message>
    <message>
        <source>Set Up</source>
        <translation>設定する</translation>
    </message>
    <message>
        <source>Allow Parlivo to send key presses</source>
        <translation>Parlivo にキー入力の送信を許可</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>OutcomeCard</name>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>No text selected.</source>
        <translation>テキストが選択されていません。</translation>
    </message>
    <message>
        <source>The app that owns the clipboard is too slow to answer in full. Nothing was copied and your clipboard was not changed.</source>
        <translation>クリップボードを持っているアプリの応答が遅すぎて、すべてを受け取れませんでした。何もコピーされておらず、クリップボードは変わっていません。</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A translation&apos;s header: the language of the text, then the one it was translated into.</extracomment>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The header&apos;s source language when DeepL did not say which one it found, as in &quot;Auto → English&quot;.</extracomment>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Try &apos;parlivo --help&apos;.</source>
        <translation>&apos;parlivo --help&apos; を試してください。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>one command at a time</source>
        <translation>コマンドは一度に一つだけです</translation>
    </message>
    <message>
        <source>--selftest runs on its own</source>
        <translation>--selftest は単独で実行します</translation>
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
        <translation>使い方: parlivo [--translate | --text [TEXT] | --area | --settings | --last | --history | --selftest |
               --help | --version]
どのプログラムで選択したテキストも、ショートカット一つで翻訳します。トレイに常駐します。

  --translate  実行中の Parlivo が現在の選択範囲を、ショートカットと同じように翻訳します
               (実行中のものがなければ先に起動します)。Parlivo のショートカットが使えない
               環境では、このコマンドをデスクトップの設定でショートカットに割り当ててください。
  --text [TEXT]
               実行中の Parlivo が入力欄付きのカードを表示します。欄には TEXT が入り、
               指定されていれば翻訳します
  --area       実行中の Parlivo が画面を暗くします。領域をドラッグすると、その中で
               読み取ったテキストが翻訳されます (Esc で取り消し)
  --settings   実行中の Parlivo が設定を開きます (実行中のものがなければ先に起動します)
  --last       実行中の Parlivo が最後の翻訳をポインターの近くのカードにもう一度表示します
  --history    実行中の Parlivo が翻訳の履歴を開きます
  --selftest   最初に起動しているテキストエディターのテキストを取り込み、結果を一時
               ディレクトリの selftest.txt に書き込みます
  --help       この説明を表示します
  --version    バージョンを表示します

別の Parlivo の実行中に起動すると、parlivo はその設定を開いて終了します。
</translation>
    </message>
</context>
<context>
    <name>SessionBusInstance</name>
    <message>
        <source>another program holds Parlivo&apos;s name on the session bus and does not answer as Parlivo; this Parlivo starts on its own and takes no commands from other starts</source>
        <translation>別のプログラムがセッションバス上で Parlivo の名前を保持しており、Parlivo として応答しません。この Parlivo は単独で起動し、他の起動からのコマンドを受け付けません</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Bound in sway through its IPC while Parlivo runs.</source>
        <translation>Parlivo の実行中は sway の IPC で割り当てられます。</translation>
    </message>
    <message>
        <source>Registered with KDE&apos;s global shortcuts.</source>
        <translation>KDE のグローバルショートカットに登録されています。</translation>
    </message>
    <message>
        <source>This desktop gives programs no global shortcut. Bind
&quot;parlivo --translate&quot; to a key in the desktop&apos;s keyboard settings.</source>
        <translation>このデスクトップはプログラムにグローバルショートカットを提供しません。
デスクトップのキーボード設定で「parlivo --translate」をキーに割り当ててください。</translation>
    </message>
    <message>
        <source>Parlivo Settings</source>
        <translation>Parlivo の設定</translation>
    </message>
    <message>
        <source>Free keys end in :fx. Get one at %1</source>
        <extracomment>%1 is DeepL&apos;s sign-up address without its scheme, as &quot;deepl.com/pro-api&quot;.</extracomment>
        <translation>無料のキーは :fx で終わります。%1 で取得できます</translation>
    </message>
    <message>
        <source>Get a free key…</source>
        <translation>無料のキーを取得…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep a history of translations</source>
        <translation>翻訳の履歴を保存する</translation>
    </message>
    <message>
        <source>Translations kept</source>
        <translation>保存する翻訳の数</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>DeepL API key:</source>
        <translation>DeepL API キー:</translation>
    </message>
    <message>
        <source>Usage this month:</source>
        <translation>今月の使用量:</translation>
    </message>
    <message>
        <source>Shortcut:</source>
        <translation>ショートカット:</translation>
    </message>
    <message>
        <source>Click, then press the keys. Include Ctrl, Alt or Super.</source>
        <translation>クリックしてからキーを押してください。Ctrl、Alt、Super のいずれかを含めてください。</translation>
    </message>
    <message>
        <source>My language:</source>
        <translation>自分の言語:</translation>
    </message>
    <message>
        <source>Translate my language into:</source>
        <translation>自分の言語の翻訳先:</translation>
    </message>
    <message>
        <source>Translations kept:</source>
        <translation>保存する翻訳の数:</translation>
    </message>
    <message>
        <source>DeepL API key</source>
        <translation>DeepL API キー</translation>
    </message>
    <message>
        <source>Reading the keyring…</source>
        <translation>キーリングを読み取り中…</translation>
    </message>
    <message>
        <source>Stored key kept; type to replace</source>
        <translation>保存済みのキーを使用中。入力すると置き換えます</translation>
    </message>
    <message>
        <source>Paste your DeepL API key</source>
        <translation>DeepL API キーを貼り付けてください</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>丁寧</translation>
    </message>
    <message>
        <source>Informal</source>
        <translation>くだけた</translation>
    </message>
    <message>
        <source>Formality:</source>
        <translation>敬語:</translation>
    </message>
    <message>
        <source>Screen area shortcut:</source>
        <translation>画面領域のショートカット:</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Type a shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Parlivo — selection translator</source>
        <translation>Parlivo — 選択範囲の翻訳</translation>
    </message>
    <message>
        <source>Translate selection (%1)</source>
        <extracomment>The tray menu&apos;s first entry; %1 is the shortcut, as &quot;Ctrl+Alt+Super+T&quot;.</extracomment>
        <translation>選択範囲を翻訳 (%1)</translation>
    </message>
    <message>
        <source>Show Last Translation</source>
        <translation>最後の翻訳を表示</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>履歴…</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>☕ Buy Me a Coffee…</source>
        <translation>☕ コーヒーをおごる…</translation>
    </message>
    <message>
        <source>More Free Apps from Tavrinor…</source>
        <translation>Tavrinor の他の無料アプリ…</translation>
    </message>
    <message>
        <source>About Parlivo</source>
        <translation>Parlivo について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>My language: %1</source>
        <translation>自分の言語: %1</translation>
    </message>
    <message>
        <source>Translate into: %1</source>
        <translation>翻訳先: %1</translation>
    </message>
    <message>
        <source>Translate Text…</source>
        <translation>テキストを翻訳…</translation>
    </message>
    <message>
        <source>Translate Screen Area…</source>
        <translation>画面の領域を翻訳…</translation>
    </message>
</context>
<context>
    <name>TranslateCommand</name>
    <message>
        <source>Reading the selection…</source>
        <translation>選択範囲を読み取り中…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
</context>
<context>
    <name>UsageText</name>
    <message>
        <source>%1 of %2 characters left</source>
        <extracomment>The usage line: %1 characters are left of the month&apos;s %2, both written with the locale&apos;s digit groups.</extracomment>
        <translation>残り %1 / %2 文字</translation>
    </message>
    <message>
        <source>Add a key to see your allowance</source>
        <translation>キーを追加すると利用枠が表示されます</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>DeepL didn&apos;t accept this key</source>
        <translation>DeepL はこのキーを受け付けませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach DeepL</source>
        <translation>DeepL に接続できませんでした</translation>
    </message>
    <message>
        <source>The key has a line break or control character</source>
        <translation>キーに改行か制御文字が含まれています</translation>
    </message>
    <message>
        <source>Couldn&apos;t store the key in the keyring</source>
        <translation>キーをキーリングに保存できませんでした</translation>
    </message>
    <message>
        <source>The keyring did not answer</source>
        <translation>キーリングが応答しませんでした</translation>
    </message>
    <message>
        <source>The keyring is locked</source>
        <translation>キーリングがロックされています</translation>
    </message>
    <message>
        <source>The keyring is locked: the key was not stored</source>
        <translation>キーリングがロックされています: キーは保存されませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the settings: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>%1 can&apos;t be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>parlivo-translate</name>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;.</source>
        <translation>DeepL は「%1」に翻訳できません。</translation>
    </message>
    <message>
        <source>DeepL cannot translate into &quot;%1&quot;; it can into %2.</source>
        <extracomment>%1 is the code given, %2 the codes of its language DeepL has, as &quot;EN-GB, EN-US&quot;.</extracomment>
        <translation>DeepL は「%1」に翻訳できませんが、%2 には翻訳できます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language DeepL knows.</source>
        <translation>「%1」は DeepL が知らない言語です。</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;.</source>
        <translation>不明なオプション「%1」。</translation>
    </message>
    <message>
        <source>%1 needs a language code.</source>
        <extracomment>%1 is the option, --to or --from.</extracomment>
        <translation>%1 には言語コードが必要です。</translation>
    </message>
    <message>
        <source>--formality needs formal, informal or default.</source>
        <translation>--formality には formal、informal、default のいずれかが必要です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no formality; use formal, informal or default.</source>
        <extracomment>%1 is the value given; formal, informal and default stay as they are.</extracomment>
        <translation>「%1」は敬語の指定ではありません。formal、informal、default のいずれかを使ってください。</translation>
    </message>
    <message>
        <source>--glossary needs a glossary&apos;s name.</source>
        <translation>--glossary には用語集の名前が必要です。</translation>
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
        <translation>使い方: parlivo-translate [オプション]... [--] [単語]...
単語 (空白でつないだもの)、単語がなければ標準入力を、キーリングに保存された DeepL
キーで翻訳します。自分の言語のテキストは選んだもう一つの言語へ、それ以外のテキストは
自分の言語へ翻訳します。

  --to CODE      この DeepL の翻訳先言語に翻訳する (EN-GB, DE, PT-BR, ...)
  --from CODE    テキストはこの言語である (EN, DE, ...)
      --formality formal|informal|default
                 敬語の度合い (翻訳先の言語にある場合)
      --html     テキストは HTML: タグを保ったまま、翻訳した HTML を出力する
      --glossary 名前  DeepL アカウントのこの用語集を使って翻訳する
  -b, --brief    言語の行を付けず、翻訳だけを出力する
      --list-languages  --to が受け付けるコードを、それぞれの言語名と一緒に出力する
      --list-glossaries  用語集を表示する: 名前、言語、エントリ数
  -h, --help     このヘルプを出力する
      --version  バージョンを出力する
  --             以降は &quot;-&quot; で始まっていても単語として扱う

終了ステータス: 0 翻訳した、1 翻訳しなかった (理由は標準エラー出力)、
2 コマンドラインの誤り。
</translation>
    </message>
    <message>
        <source>There is no glossary “%1” in your DeepL account.</source>
        <translation>DeepL アカウントに用語集「%1」はありません。</translation>
    </message>
</context>
</TS>
