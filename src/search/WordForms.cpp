#include "search/WordForms.h"

#include <hunspell/hunspell.hxx>
#include <iconv.h>
#include <libstemmer.h>

#include <algorithm>
#include <filesystem>

#include "search/TextFold.h"

namespace search {

namespace {

// Converts between the dictionary's own encoding and UTF-8 (the dictionary
// names its encoding in its affix file; Debian's Russian one is UTF-8 now,
// older ones were KOI8-R).  An unconvertible text gives the empty text.
class Recoder {
public:
    Recoder(const std::string& from, const std::string& to) {
        if (from != to) handle_ = iconv_open(to.c_str(), from.c_str());
    }
    ~Recoder() {
        if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
    }
    Recoder(const Recoder&) = delete;
    Recoder& operator=(const Recoder&) = delete;
    bool usable(bool same) const { return same || handle_ != reinterpret_cast<iconv_t>(-1); }

    std::string operator()(const std::string& text) const {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) return text;
        std::string out(text.size() * 4 + 4, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t handle_ = reinterpret_cast<iconv_t>(-1);
};

bool isCyrillicWord(const std::string& folded) {
    // The first byte of a Cyrillic letter's UTF-8 is 0xD0..0xD3.
    for (unsigned char c : folded)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

bool isLatinWord(const std::string& folded) {
    return std::any_of(folded.begin(), folded.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
           std::all_of(folded.begin(), folded.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

struct WordForms::Engines {
    std::unique_ptr<Hunspell> hunspell;
    std::unique_ptr<Recoder> toDictionary, fromDictionary;
    sb_stemmer* russian = nullptr;
    sb_stemmer* english = nullptr;
    ~Engines() {
        if (russian) sb_stemmer_delete(russian);
        if (english) sb_stemmer_delete(english);
    }
};

WordForms::WordForms(Method method, const std::string& affix, const std::string& dictionary)
    : method_(method), affix_(affix), dictionary_(dictionary), engines_(std::make_unique<Engines>()) {
    loadDictionary();
    dictionaryFound_ = engines_->hunspell != nullptr;
    engines_->russian = sb_stemmer_new("russian", "UTF_8");
    engines_->english = sb_stemmer_new("english", "UTF_8");
}

void WordForms::loadDictionary() {
    std::error_code ec;
    if (method_ == Method::StemsOnly || !std::filesystem::is_regular_file(affix_, ec) ||
        !std::filesystem::is_regular_file(dictionary_, ec))
        return;
    engines_->hunspell = std::make_unique<Hunspell>(affix_.c_str(), dictionary_.c_str());
    std::string encoding = engines_->hunspell->get_dict_encoding();
    bool same = encoding == "UTF-8" || encoding == "utf-8" || encoding == "UTF8";
    engines_->toDictionary = std::make_unique<Recoder>("UTF-8", same ? "UTF-8" : encoding);
    engines_->fromDictionary = std::make_unique<Recoder>(same ? "UTF-8" : encoding, "UTF-8");
    if (!engines_->toDictionary->usable(same) || !engines_->fromDictionary->usable(same)) engines_->hunspell.reset();
}

WordForms::~WordForms() = default;

void WordForms::ReleaseDictionary() {
    std::lock_guard lock(mutex_);
    engines_->hunspell.reset();
}

bool WordForms::HasDictionary() const { return dictionaryFound_; }

std::size_t WordForms::DistinctWords() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

void WordForms::ForEachKnown(
    const std::function<void(const std::string&, const std::vector<std::string>&)>& known) const {
    std::lock_guard lock(mutex_);
    for (const auto& [word, tokens] : cache_) known(word, *tokens);
}

const std::vector<std::string>& WordForms::Tokens(const std::string& folded) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(folded);
    if (it == cache_.end())
        it = cache_.emplace(folded, std::make_unique<std::vector<std::string>>(compute(folded))).first;
    return *it->second;
}

std::vector<std::string> WordForms::QueryTokens(const std::string& folded) {
    const std::vector<std::string>& all = Tokens(folded);
    // The word itself is one of its lemmas when the dictionary knows it; a
    // word it does not know is looked for as itself and by its stem.
    if (all.size() > 1) return {all.begin() + 1, all.end()};
    return all;
}

std::vector<std::string> WordForms::compute(const std::string& folded) {
    std::vector<std::string> tokens{folded};
    auto add = [&tokens](std::string token) {
        if (!token.empty() && std::find(tokens.begin() + 1, tokens.end(), token) == tokens.end())
            tokens.push_back(std::move(token));
    };
    const bool cyrillic = isCyrillicWord(folded);
    bool lemmas = false;
    if (cyrillic && dictionaryFound_ && !engines_->hunspell) loadDictionary();  // let go after indexing
    if (cyrillic && engines_->hunspell && method_ != Method::StemsOnly) {
        std::string word = (*engines_->toDictionary)(folded);
        if (!word.empty()) {
            for (const std::string& lemma : engines_->hunspell->stem(word)) {
                std::string utf8 = (*engines_->fromDictionary)(lemma);
                if (utf8.empty()) continue;
                add(FoldWord(utf8));
                lemmas = true;
            }
        }
    }
    if (method_ == Method::LemmasOnly && lemmas) return tokens;
    if (method_ == Method::LemmasOnly) {
        // Unknown to the dictionary: the word stands for itself only.
        tokens.push_back(folded);
        return tokens;
    }
    sb_stemmer* stemmer = cyrillic ? engines_->russian : isLatinWord(folded) ? engines_->english : nullptr;
    std::string stem = folded;
    if (stemmer) {
        const sb_symbol* s = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(folded.data()),
                                             static_cast<int>(folded.size()));
        if (s) stem.assign(reinterpret_cast<const char*>(s), static_cast<std::size_t>(sb_stemmer_length(stemmer)));
    }
    add(std::string(1, kStemMark) + stem);
    return tokens;
}

}  // namespace search
