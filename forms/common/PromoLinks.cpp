#include "forms/common/PromoLinks.h"
#include "app/Steps.h"
#include "forms/common/Controls.h"
#include "forms/common/LinkLabel.h"
#include "forms/common/Looks.h"
#include "links/LinkTarget.h"

namespace {

LinkLabel *createLink(QWidget *parent, const char *name, const QString &caption,
                      LinkTarget target)
{
    // A link label has no access key: it shows the caption with the marks resolved.
    auto *label = new LinkLabel(shownCaption(caption), parent);
    label->setObjectName(QLatin1String(name));
    QObject::connect(label, &LinkLabel::clicked, label, [target] {
        runStep([target] { OpenLink(target); });
    });
    return label;
}

} // namespace

LinkLabel *createForumLink(QWidget *parent)
{
    return createLink(parent, "Label14", forumInvitationCaption(), LinkTarget::HomePage);
}

LinkLabel *createOfferLink(Offer offer, QWidget *parent)
{
    const bool coBranding = offer == Offer::CoBranding;
    LinkLabel *label = createLink(parent, coBranding ? "lblCobrand" : "lblFullBrand",
                                  offerCaption(offer),
                                  coBranding ? LinkTarget::CoBranding : LinkTarget::FullBranding);
    paintColors(label, Qt::black, Colors::kLink);
    return label;
}
