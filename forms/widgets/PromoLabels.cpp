#include "forms/widgets/PromoLabels.h"
#include "forms/widgets/Controls.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"
#include "forms/look/Twips.h"
#include "links/LinkTarget.h"
#include "reading/Content.h"

namespace {

LinkLabel *createLink(QWidget *parent, const char *name, const QString &caption, LinkTarget target)
{
    // A link label has no access key: it shows the caption with the marks resolved.
    auto *label = new LinkLabel(shownCaption(caption), parent);
    label->setObjectName(QLatin1String(name));
    QObject::connect(label, &LinkLabel::clicked, label, [target] { OpenLink(target); });
    return label;
}

QString forumInvitationCaption()
{
    return contentText(QStringLiteral("ui/promo-forum"));
}

QString offerCaption(Offer offer)
{
    return contentText(offer == Offer::CoBranding ? QStringLiteral("ui/promo-co-branding")
                                                  : QStringLiteral("ui/promo-full-branding"));
}

} // namespace

LinkLabel *createForumLink(QWidget *parent)
{
    return createLink(parent, "Label14", forumInvitationCaption(), LinkTarget::HomePage);
}

namespace {

LinkLabel *createOfferLink(Offer offer, QWidget *parent)
{
    const bool coBranding = offer == Offer::CoBranding;
    LinkLabel *label = createLink(parent, coBranding ? "lblCobrand" : "lblFullBrand",
                                  offerCaption(offer),
                                  coBranding ? LinkTarget::CoBranding : LinkTarget::FullBranding);
    paintColors(label, Qt::black, Colors::kLink);
    return label;
}

} // namespace

OfferPair createOfferPair(QWidget *parent, Offer front, int left, int top, int width, int height)
{
    const Offer behind = front == Offer::CoBranding ? Offer::FullBranding : Offer::CoBranding;
    LinkLabel *first = createOfferLink(behind, parent);
    LinkLabel *last = createOfferLink(front, parent);
    for (LinkLabel *offer : {first, last})
        setTwipsGeometry(offer, left, top, width, height);
    const QSize both = first->size().expandedTo(last->size());
    first->resize(both);
    last->resize(both);
    first->hide();
    return front == Offer::CoBranding ? OfferPair{last, first} : OfferPair{first, last};
}
