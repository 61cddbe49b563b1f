#pragma once
// The printed page of a deck: title, groups with counts, names and costs,
// the totals and the two charts as pictures, laid out by a text document
// and sent to a printer (a real one or a PDF file).

#include <QImage>
#include <QString>
#include <system_error>

#include "decks/Deck.h"

class QPrinter;
class QTextDocument;

namespace decks::ui {

// The two charts drawn into pictures of the given size.
// Drawn at one and a half times the size the page shows them.
QImage CostChartImage(const DeckStats& stats, QSize size = {480, 360});
QImage ElementChartImage(const DeckStats& stats, QSize size = {480, 360});

// Fills `document` with the page (the pictures as its resources).
void BuildDeckDocument(const Deck& deck, QTextDocument& document);

// Prints the page on `printer`, as set up by the print dialog.
void PrintDeck(const Deck& deck, QPrinter& printer);

// Writes the page as a PDF file; the error that stopped it when the file
// cannot be written, none when it was.
std::error_code WriteDeckPdf(const Deck& deck, const QString& path);

// The squad registration form of the deck in its format
// (RegistrationFormHtml), printed, or written as a PDF file as above.
void PrintRegistrationForm(const Deck& deck, QPrinter& printer);
std::error_code WriteRegistrationFormPdf(const Deck& deck, const QString& path);

}  // namespace decks::ui
