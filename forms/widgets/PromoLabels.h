#pragma once

#include "links/CoBrand.h"

class LinkLabel;
class QWidget;

// The promotional link labels of the input and the reading window: the forum
// invitation and the two offers. Each opens its page when clicked. The two offers share
// one spot, where one is shown and the other hidden.

// `Label14`: invites the user to the maker's forum, opens the home page.
LinkLabel *createForumLink(QWidget *parent);

struct OfferPair {
    LinkLabel *coBranding;   // `lblCobrand`
    LinkLabel *fullBranding; // `lblFullBrand`
};

// Both offers on one spot, given in twips, `front` shown and the other hidden. Each label
// grows to fit its text, and the two grow together, so that either fills the same place.
OfferPair createOfferPair(QWidget *parent, Offer front, int left, int top, int width, int height);
