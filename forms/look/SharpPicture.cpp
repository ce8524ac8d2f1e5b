#include "forms/look/SharpPicture.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

// The picture for `ratio`: as given when it was made for that ratio, else scaled to the
// device pixels it covers, so that it is drawn without being scaled again.
QPixmap fitted(const QImage &picture, qreal ratio)
{
    if (qFuzzyCompare(picture.devicePixelRatio(), ratio))
        return QPixmap::fromImage(picture);
    const QSize devicePixels = (picture.deviceIndependentSize() * ratio).toSize();
    QImage scaled = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(scaled);
}

// Lives on its label, keeps the label's source and picks again when the ratio changes.
class Picker : public QObject
{
    Q_OBJECT

public:
    Picker(QLabel *label, SharpPicture::Source source)
        : QObject(label)
        , m_label(label)
        , m_source(std::move(source))
    {
        label->installEventFilter(this);
        // The window too: a label on a page not shown must follow its window all the same.
        label->window()->installEventFilter(this);
    }

    QSize showPicture()
    {
        const qreal ratio = m_label->devicePixelRatio();
        const QImage picture = m_source(ratio);
        if (picture.isNull())
            return {};
        m_label->setPixmap(fitted(picture, ratio));
        m_shownAt = ratio;
        return picture.deviceIndependentSize().toSize();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && (watched == m_label || watched == m_label->window())) {
            // A window shown for the first time may open on another screen than expected.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            followScreenOfWindow();
#endif
            pickAgainIfRatioChanged();
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Sent to every widget of a window whose ratio changed, on a page shown or not.
        if (event->type() == QEvent::DevicePixelRatioChange)
            pickAgainIfRatioChanged();
#endif
        return false;
    }

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt before 6.6 tells a widget of no change of its device pixel ratio, only its
    // window of a move to another screen; Qt 6.6 brings QEvent::DevicePixelRatioChange,
    // used from 6.8 on, the first Qt the program is built and tested with that has it.
    void followScreenOfWindow()
    {
        QWindow *window = m_label->window()->windowHandle();
        if (!window || window == m_followed)
            return;
        m_followed = window;
        connect(window, &QWindow::screenChanged, this, &Picker::pickAgainIfRatioChanged);
    }

    QPointer<QWindow> m_followed;
#endif

    void pickAgainIfRatioChanged()
    {
        if (m_label->devicePixelRatio() != m_shownAt)
            showPicture(); // a picture that fails keeps the one shown
    }

    QLabel *m_label;
    SharpPicture::Source m_source;
    qreal m_shownAt = 0;
};

} // namespace

QSize SharpPicture::show(QLabel *label, Source source)
{
    auto *picker = new Picker(label, std::move(source));
    const QSize size = picker->showPicture();
    if (size.isEmpty()) {
        delete picker; // the label keeps its picture, and the picker that shows it
        return {};
    }
    // One picker a label: the newest source is the one shown from now on.
    for (Picker *older : label->findChildren<Picker *>(Qt::FindDirectChildrenOnly))
        if (older != picker)
            delete older;
    return size;
}

#include "SharpPicture.moc"
