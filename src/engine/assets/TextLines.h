#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The lines of a text file as an editor shows them, whatever the editor saved: a line ends at LF, CRLF or a lone
// CR, a UTF-8 byte-order mark before the first line is no part of it, and a last line without a line end is a
// line like the others. Lines are numbered from 1. Every reader of content takes its lines from here, so that a
// file saved on another system reads as its author meant it and a refusal names the line the author sees.
// The lines are views into the text, which must outlive them; reading them takes time linear in the text.
// A text saved as UTF-16 or UTF-32 is refused as such (std::runtime_error), rather than read as one odd line.
class TextLines {
public:
    struct Line {
        int number;
        std::string_view text;  // without its line end
    };

    explicit TextLines(std::string_view text);

    // The next line, or none past the last. An empty text has no lines, and a line end at the very end of a text
    // starts no further line.
    std::optional<Line> Next();
    // Where in the text the next line begins, past the line end of the last one read and past a byte-order mark.
    std::size_t Offset() const { return rest.data() - begin; }

private:
    const char* begin;
    std::string_view rest;
    int number = 0;
};

// Why the text is no UTF-8, when its start shows that it was saved as UTF-16 or UTF-32: "saved as UTF-16 with a
// byte-order mark, not as the UTF-8 that the game reads". Such a text is told by its mark, or, without one, by the
// zero bytes of its first character, which is plain ASCII in every file of content. Every reader of text asks here.
std::optional<std::string> OtherEncoding(std::string_view text);

}  // namespace engine
