#pragma once
// The catalogue window: shows the full catalogue of the listed cards.
//
// A catalogue no larger than PartBytes is shown whole, as its file.  A
// larger one is shown a part at a time (CatalogueParts), each part a page
// written to a private temporary folder, with a bar above the page to go
// from part to part: "◀ Предыдущие", the list of parts by their cards'
// numbers and the names of their first and last card ("Карты 1–714:
// Арабор … Аравик-искра"), "Следующие ▶", and how many cards and parts
// there are.  Ctrl+PgUp and
// Ctrl+PgDown go to the part before and after.  The bar is hidden for a
// catalogue shown whole.
//
// Closing the window empties its view, so that the browser engine gives
// back the memory of the page, and removes the part's file; the catalogue
// command writes and shows the catalogue afresh each time.

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "docs/CatalogueParts.h"
#include "docs/DocumentWindow.h"
#include "platform/Cp1251.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace docs {

class CatalogueWindow : public DocumentWindow {
    Q_OBJECT
public:
    CatalogueWindow();
    ~CatalogueWindow() override;

    platform::HtmlView& CatalogBrowser;

    // Shows the catalogue written at `path` in front: whole, or its first
    // part.
    // Throws docs::CatalogueError (a Russian message) when the file cannot
    // be read or its first part cannot be written; the window then stays as
    // it was.
    void ShowCatalogue(const std::filesystem::path& path);

    // The parts of the catalogue shown (0 when it is shown whole) and the one
    // on screen (0-based; -1 when shown whole).
    int PartCount() const;
    int CurrentPart() const { return current_; }
    // Shows part `index`; an index out of range does nothing.  A part that
    // cannot be written is told in the error box.
    void ShowPart(int index);
    // The file of the part on screen (empty when shown whole).
    const std::filesystem::path& PartFile() const { return partFile_; }

    // A catalogue larger than the part size is shown in parts of at most
    // that many bytes of cards.  PartBytes 0 leaves it to PartSize:
    // kPartBytes, about 800 cards of an ordinary database, whose page takes
    // the engine about 280 MB; half that while a screen reader is on, as
    // the engine then also builds the page's accessible tree (in the
    // renderer and in the program, 200 MB more for 1 MiB).
    static constexpr std::uint64_t kPartBytes = 1024 * 1024;
    static constexpr std::uint64_t kPartBytesForScreenReaders = 512 * 1024;
    std::uint64_t PartBytes = 0;
    std::uint64_t PartSize() const;

    QWidget* barParts;
    QPushButton* btPreviousPart;
    QComboBox* cbPart;
    QPushButton* btNextPart;
    QLabel* lblParts;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showParts();
    void writePart(int index);
    void dropParts();
    void letGoOfPage();

    std::unique_ptr<docs::CatalogueParts> parts_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::filesystem::path partFile_;
    int current_ = -1;
};

}  // namespace docs
