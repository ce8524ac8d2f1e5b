#include "translations.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

const QString filePrefix = QStringLiteral("velarune_");
const QString filePattern = filePrefix + QStringLiteral("*.ts");

bool isNamed(const QXmlStreamReader &xml, const char *name)
{
    return xml.name() == QLatin1String(name);
}

// A character Linguist writes as <byte value="xd"/>, in hex or decimal.
QChar byteCharacter(const QXmlStreamReader &xml)
{
    const QStringView value = xml.attributes().value(QLatin1String("value"));
    const bool hex = value.startsWith(QLatin1Char('x'));
    return QChar(char16_t(hex ? value.mid(1).toUInt(nullptr, 16) : value.toUInt()));
}

// An element's text, control characters included. The text of elements within it other
// than <byte> (a translation's plural forms) is left out: no picture carries one.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && isNamed(xml, "byte"))
            text += byteCharacter(xml);
        if (xml.isStartElement())
            xml.skipCurrentElement();
    }
    return text;
}

// A <message> with a disambiguating <comment> answers no lookup by source alone, and one
// marked with a type (unfinished, vanished, obsolete) is not the translator's last word.
void readMessage(QXmlStreamReader &xml, const QString &context, Translation &into)
{
    QString source;
    QString translation;
    bool counts = true;
    while (xml.readNextStartElement()) {
        if (isNamed(xml, "source")) {
            source = readText(xml);
        } else if (isNamed(xml, "translation")) {
            counts = counts && !xml.attributes().hasAttribute(QLatin1String("type"));
            translation = readText(xml);
        } else {
            counts = counts && !isNamed(xml, "comment");
            xml.skipCurrentElement();
        }
    }
    if (counts && !translation.isEmpty())
        into.finished.insert({context, source}, translation);
}

void readContext(QXmlStreamReader &xml, Translation &into)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (isNamed(xml, "name"))
            name = readText(xml);
        else if (isNamed(xml, "message"))
            readMessage(xml, name, into);
        else
            xml.skipCurrentElement();
    }
}

std::optional<Translation> readTranslation(const QFileInfo &info, QTextStream &errors)
{
    Translation translation{info.completeBaseName().mid(filePrefix.size()), info.filePath(), {}};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        errors << "cannot read " << info.filePath() << Qt::endl;
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && isNamed(xml, "TS")) {
        while (xml.readNextStartElement()) {
            if (isNamed(xml, "context"))
                readContext(xml, translation);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("not a Qt Linguist translation"));
    }
    if (xml.hasError()) {
        errors << info.filePath() << ':' << xml.lineNumber() << ": " << xml.errorString()
               << Qt::endl;
        return std::nullopt;
    }
    return translation;
}

} // namespace

std::optional<QString> Translation::find(const QString &context, const QString &source) const
{
    const auto found = finished.constFind({context, source});
    if (found == finished.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QList<Translation>> readTranslations(const QString &folder, QTextStream &errors)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        errors << "no translations folder " << folder << Qt::endl;
        return std::nullopt;
    }
    QList<Translation> translations;
    for (const QFileInfo &info : dir.entryInfoList({filePattern}, QDir::Files, QDir::Name)) {
        std::optional<Translation> translation = readTranslation(info, errors);
        if (!translation)
            return std::nullopt;
        translations.append(*std::move(translation));
    }
    return translations;
}
