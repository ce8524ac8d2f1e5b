#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// While it lives, takes the addresses the program asks the desktop to open, instead of
// opening them, so that nothing ever reaches a real browser.
class OpenedPages : public QObject
{
    Q_OBJECT

public:
    explicit OpenedPages(const QStringList &schemes = {QStringLiteral("https")})
        : m_schemes(schemes)
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedPages() override
    {
        for (const QString &scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls; // in the order they were opened

    QStringList addresses() const
    {
        QStringList result;
        for (const QUrl &url : urls)
            result << url.toString();
        return result;
    }

public slots: // found by its name
    void open(const QUrl &url) { urls << url; }

private:
    const QStringList m_schemes;
};

// A desktop whose browser cannot take an address: the handler for web addresses has no
// way to receive one, so asking it to open a page fails.
class PagesThatDoNotOpen : public QObject
{
    Q_OBJECT

public:
    PagesThatDoNotOpen()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "takesNoAddress");
    }
    ~PagesThatDoNotOpen() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

public slots:
    void takesNoAddress() {}
};
