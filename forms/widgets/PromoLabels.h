#pragma once

#include "links/CoBrand.h"

class LinkLabel;
class QWidget;

// The promotional link labels of the input and the reading window: the forum
// invitation and the two offers. Each opens its page when clicked. The offers have an
// opaque black background, so when both share a spot the one in front hides the other.

// `Label14`: invites the user to the maker's forum, opens the home page.
LinkLabel *createForumLink(QWidget *parent);

struct OfferPair {
    LinkLabel *coBranding;   // `lblCobrand`
    LinkLabel *fullBranding; // `lblFullBrand`
};

// Both offers on one spot, given in twips, with `front` created last and so in front.
// Each label grows to fit its text, and the two grow together, so that whichever is in
// front hides the other whole.
OfferPair createOfferPair(QWidget *parent, Offer front, int left, int top, int width, int height);
