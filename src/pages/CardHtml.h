#pragma once
// The card page writer: the HTML fragment of one card row, with the card's
// questions and answers.  It is the one place where the look of a card is
// decided; CardPages.h wraps the fragment into files.
//
// The fragment is Windows-1251 text with single line feeds, no html, head
// or body element, and values inserted exactly as read (no escaping).  It
// begins
//     \t\t<div class="card_cardname">\n
//     \t\t\t<card_name>\n
//     \t\t</div><br>\n
// and continues with the picture, the base parameters, the ability marks
// and description, the card text, the five detail lines and the FAQ
// entries.

#include <string>

#include "platform/Dataset.h"

namespace data { class CardData; }

namespace pages {

// Replaces `html` with the fragment of the current row of `cardData` (a
// card row of the card list query).  The card's entries are read from
// `faq` (the FAQ query, filtered on): its filter is set to
// "cards.card_index=<key>" and emptied again before the call returns, and
// its current row moves.  The current row of `cardData` does not move.
//
// Throws the dataset layer's error for a missing column, and BadCardKey
// (CardKey.h) for a card whose key is not a whole number; the FAQ filter
// is then left as it was.
void BuildCardHtml(db::Query& cardData, db::Query& faq, cp1251::Text& html);

// The fragment of the card list's current row (ADOGlobal, with ADOFAQ).
cp1251::Text BuildCardHtml(data::CardData& dataModule);

}  // namespace pages
