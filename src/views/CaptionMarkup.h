// A keypad caption's "&" escapes turned into runs of text, each with the
// font, size and baseline shift it is drawn with. Sizes and shifts are in
// twips (1/1440 inch); a positive shift raises the text.
#pragma once

#include <string>
#include <vector>

struct CaptionRun {
    enum class Face { text, symbol };

    std::string text;
    Face face = Face::text;
    int heightTwips = 240;
    int offsetTwips = 0;

    bool operator==(const CaptionRun&) const = default;
};

std::vector<CaptionRun> ParseCaptionMarkup(const std::string& caption);
// The Unicode character a Symbol-font code stands for (Greek letters and the
// symbols the font has in place of ASCII); others stand for themselves.
char32_t SymbolFontCharacter(unsigned char code);
