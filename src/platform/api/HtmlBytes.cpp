#include "platform/api/HtmlBytes.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace parlivo {

std::optional<std::string> htmlAsUtf8(std::string_view bytes)
{
    const auto starts = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    auto encoding = QStringDecoder::Utf8;
    if (starts("\xFF\xFE"))
        encoding = QStringDecoder::Utf16LE;
    else if (starts("\xFE\xFF"))
        encoding = QStringDecoder::Utf16BE;
    else if (!starts("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (utf8.hasError())
            return std::nullopt;
        return std::string(bytes);
    }
    // The decoder drops the mark.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The decoder passes a lone surrogate on.
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text.toStdString();
}

} // namespace parlivo
