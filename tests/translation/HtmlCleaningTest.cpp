#include "translation/HtmlCleaning.h"
#include "translation/HtmlPlainText.h"

#include <gtest/gtest.h>

using parlivo::cleanedHtml;

TEST(HtmlCleaning, WhatRunsOrLoadsSomethingIsGoneAndTheFormattingStays)
{
    struct Case {
        const char* name;
        const char* given;
        const char* cleaned;
    };
    const Case cases[] = {
        {"formatting", "<p>A <b>bold</b> <a href=\"https://example.org/\">link</a></p>",
            "<p>A <b>bold</b> <a href=\"https://example.org/\">link</a></p>"},
        {"script and its content", "a<script>alert(1)</script>b<SCRIPT type=x>x()</ScRiPt >c", "abc"},
        {"script never closed", "a<script>alert(1)", "a"},
        {"style", "<style>p{color:red}</style><p>x</p>", "<p>x</p>"},
        {"comment", "a<!-- <b>hidden</b> -->b<!-- never closed", "ab"},
        {"conditional comment", "<!--[if IE]><script>x()</script><![endif]-->t", "t"},
        {"doctype and processing instruction", "<!DOCTYPE html><?xml version=\"1.0\"?><p>t</p>", "<p>t</p>"},
        {"event attributes", "<img src=\"a.png\" onerror=\"x()\" ONLOAD='y()' onclick=z()>", "<img src=\"a.png\">"},
        {"javascript: link", "<a href=\"javascript:alert(1)\">t</a>", "<a>t</a>"},
        {"javascript: spelt otherwise",
            "<a href=\" JaVa\tScRiPt:x()\">1</a><a href='&#106;avascript&colon;x()'>2</a>"
            "<a href=&#x6A;&#x61;vascript:x()>3</a>",
            "<a>1</a><a>2</a><a>3</a>"},
        {"vbscript and data: html", "<a href=\"vbscript:x\">1</a><iframe src=\"data:text/html,<b>\"></iframe>2",
            "<a>1</a>2"},
        {"a data: image stays", "<img src=\"data:image/png;base64,AAAA\">", "<img src=\"data:image/png;base64,AAAA\">"},
        {"elements that load or run",
            "<iframe src=x>t</iframe><object data=x>o</object><embed src=x><meta "
            "http-equiv=refresh content=0><link rel=stylesheet href=x><base href=x>k",
            "k"},
        {"srcdoc and formaction", "<iframe srcdoc=\"<script>\"></iframe><button formaction=\"x\">b</button>",
            "<button>b</button>"},
        {"style attribute running code",
            "<p style=\"background:url(javascript:x)\">1</p><p style=\"width:"
            "expression(x())\">2</p><p style=\"font-weight:bold\">3</p>",
            "<p>1</p><p>2</p><p style=\"font-weight:bold\">3</p>"},
        {"quotes inside a value are re-quoted", "<a title='say \"hi\"' href=x>t</a>",
            "<a title=\"say &quot;hi&quot;\" href=\"x\">t</a>"},
        {"a < that starts no tag", "1 < 2 and <3", "1 &lt; 2 and &lt;3"},
        {"attribute without value and self-closing tag", "<input disabled><br/>", "<input disabled><br />"},
        {"text with entities stays", "Fish &amp; chips &lt;b&gt;", "Fish &amp; chips &lt;b&gt;"},
        {"a tag never closed", "<b onclick=\"x()\"", "<b>"},
        {"script-like names are not scripts", "<scripts>t</scripts>", "<scripts>t</scripts>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanedHtml(c.given), c.cleaned) << c.name;
}

TEST(HtmlPlainText, IsTheTextAReaderSees)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<p>A <b>bold</b> <a href=\"x\">link</a></p>", "A bold link"},
        {"<p>One</p>\n<p>Two<br>Three</p>", "One\nTwo\nThree"},
        {"<ul><li>a</li><li>b</li></ul>", "a\nb"},
        {"Fish &amp; chips &lt;b&gt; &quot;q&quot; &#233;t&#xE9;", "Fish & chips <b> \"q\" été"},
        {"a   \n\t b", "a b"},
        {"&bogus; & &#xD800; &#0;", "&bogus; & &#xD800; &#0;"},
        {"<meta charset=\"utf-8\"><b>Good morning</b>", "Good morning"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parlivo::plainTextOfHtml(c.html), c.text) << c.html;
}
