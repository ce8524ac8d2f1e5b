#pragma once

#include "links/CoBrand.h"

class LinkLabel;
class QWidget;

// The promotional link labels of the input and the reading window: the forum
// invitation and the two offers. Each opens its page when clicked. The offers have an
// opaque black background, so when both share a spot the one in front hides the other.

// `Label14`: invites the user to the maker's forum, opens the home page.
LinkLabel *createForumLink(QWidget *parent);

// `lblCobrand` or `lblFullBrand`. Created later means in front.
LinkLabel *createOfferLink(Offer offer, QWidget *parent);
