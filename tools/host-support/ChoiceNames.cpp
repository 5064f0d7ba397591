/*
 * Matches a typed name against a list of choices without regard to case, and when none matches,
 * builds a message suggesting up to three near names, ranked first by whether they contain the
 * typed text and then by edit distance. Both paths lower-case each side through lowerCase before
 * comparing, so "Soft" and "SOFT" are one name. alignedTable is separate from the matching: it
 * pads rows of text into columns of a common width for listings.
 */
#include "tools/host-support/ChoiceNames.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Pentimor::HostSupport {

namespace {

// At most this many names follow "the closest are" in the message.
constexpr std::size_t kClosestNames = 3;

// Each byte goes through unsigned char so that bytes above 127 reach std::tolower as valid values.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The fewest insertions, deletions and replacements that turn a into b.
std::size_t editDistance(const std::string& a, const std::string& b)
{
    // One row of the edit table, overwritten in place: before pass i, row[j] is the distance from
    // a's first i-1 characters to b's first j. It starts as 0, 1, ..., b.size(), the cost of
    // inserting each character of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t {0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal carries the previous row's value one column to the left; row[0] becomes i, the
        // cost of deleting a's first i characters.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Deletion (the value above plus one), insertion (the value to the left plus one), or
            // a match or replacement (the diagonal); "cat" against "cut" ends at 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::size_t> findChoice(const std::vector<std::string>& choices, const std::string& name)
{
    // The first choice that matches wins when two choices differ only by case.
    const std::string wanted = lowerCase(name);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (lowerCase(choices[index]) == wanted)
            return index;
    }
    return std::nullopt;
}

std::string unknownChoiceMessage(const std::string& what, const std::string& name,
                                 const std::vector<std::string>& choices)
{
    const std::string wanted = lowerCase(name);
    // Names that contain what was typed come first, then by edits away.
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const std::string& choice : choices) {
        const std::string lower = lowerCase(choice);
        // An empty typed name would be found in every choice, so it is ranked by edits instead,
        // which puts the shortest names first.
        const bool contains = !wanted.empty() && lower.find(wanted) != std::string::npos;
        // Containing names rank 0 and all others at least 1; for "blur", "Soft Blur" ranks 0 and
        // "Burn" ranks 1 + 2 = 3.
        ranked.emplace_back(contains ? 0 : 1 + editDistance(wanted, lower), choice);
    }
    // stable_sort keeps choices of equal rank in their given order, so ties go to the earlier
    // choice.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string message = "unknown " + what + " '" + name + "'";
    // Fewer choices than kClosestNames give fewer names, and no choices give the bare "unknown
    // ..." text.
    for (std::size_t index = 0; index < ranked.size() && index < kClosestNames; ++index)
        message += (index == 0 ? "; the closest are '" : ", '") + ranked[index].second + "'";
    return message;
}

// Each column is as wide as its longest cell over all rows; rows may have different lengths, so
// widths grows to the longest row.
std::string alignedTable(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            // The last cell of a row gets no padding, so lines carry no trailing spaces; the
            // others end two spaces past their column's widest cell, so "ab" in a column 5 wide
            // gets 5 spaces.
            if (column + 1 < row.size())
                line += std::string(widths[column] - row[column].size() + 2, ' ');
        }
        text += line + "\n";
    }
    return text;
}

}  // namespace Pentimor::HostSupport
