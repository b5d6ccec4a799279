// The list's one buffer and its index, checked against a plain vector of rows doing the same.
#include "document/subtitle.h"
#include "saved_bytes.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lintaro {
namespace {

using Rows = std::vector<SubtitleRow>;

// Every way of reading the list agrees with the model.
void ExpectSame(const SubtitleList& list, const Rows& model) {
    // A wrong count ends this function here, so the loop below cannot index past the end of the
    // list.
    ASSERT_EQ(list.count(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.at(i), model[i]);
    }
    EXPECT_EQ(SavedBytes(list), LinesOf(model));
    EXPECT_LE(list.deadBytes(), list.liveBytes()); // compacted whenever waste outgrew use
}

// Which fields count depends on the kind: Append ignores at, Remove ignores row, and SetText uses
// only row.text.
struct Edit {
    enum Kind { Insert, Append, Remove, Replace, SetText } kind;
    std::size_t at;
    SubtitleRow row;
};

// Makes the same edit on both sides. The position must fit the rows as they are at that moment: up
// to the count for Insert, below it for Remove, Replace and SetText. The vector does not check it.
void Apply(SubtitleList& list, Rows& model, const Edit& e) {
    switch (e.kind) {
    case Edit::Insert:
        list.insert(e.at, e.row);
        model.insert(model.begin() + std::ptrdiff_t(e.at), e.row);
        break;
    case Edit::Append:
        list.append(e.row);
        model.push_back(e.row);
        break;
    case Edit::Remove:
        list.remove(e.at);
        model.erase(model.begin() + std::ptrdiff_t(e.at));
        break;
    case Edit::Replace:
        list.replace(e.at, e.row);
        model[e.at] = e.row;
        break;
    case Edit::SetText:
        list.setText(e.at, e.row.text);
        model[e.at].text = e.row.text;
        break;
    }
}

TEST(SubtitleStore, TableOfEditsMatchesAVectorOfRows) {
    const std::string longText(5000, 'L');
    const std::string longStart(4100, '7'); // longer than the index record holds
    const Rows initial = {{"1", "2", "one"}, {"3", "", "two|lines"}, {"5", "6", "three"}};
    struct Case {
        const char* name;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        {"insert at the front", {{Edit::Insert, 0, {"0", "1", "new"}}}},
        {"insert in the middle and at the end",
         {{Edit::Insert, 1, {"2", "2", "mid"}}, {Edit::Insert, 4, {"9", "9", "end"}}}},
        {"append", {{Edit::Append, 0, {"7", "8", "last"}}}},
        {"replace a text with a longer one", {{Edit::SetText, 1, {"", "", longText}}}},
        {"replace a text with a shorter one", {{Edit::SetText, 1, {"", "", "t"}}}},
        {"replace a text with one two bytes shorter", {{Edit::SetText, 0, {"", "", "o"}}}},
        {"replace a text with an empty one", {{Edit::SetText, 2, {"", "", ""}}}},
        {"delete the first, middle and last rows",
         {{Edit::Remove, 0, {}}, {Edit::Remove, 1, {}}, {Edit::Remove, 0, {}}}},
        {"replace whole rows", {{Edit::Replace, 2, {"50", "", "x"}}, {Edit::Replace, 0, {}}}},
        {"fields too long for the record",
         {{Edit::Insert, 1, {longStart, longStart, "t"}}, {Edit::SetText, 1, {"", "", "u"}},
          {Edit::SetText, 1, {"", "", longText}}}},
        {"compaction after growing texts",
         {{Edit::SetText, 0, {"", "", longText}}, {Edit::SetText, 0, {"", "", longText + "!"}},
          {Edit::SetText, 1, {"", "", "short"}}, {Edit::Remove, 0, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same three rows, but its edits build on one another. Deleting
        // 0, 1, 0 takes "1", then "5", then "3", and leaves an empty list.
        SubtitleList list(initial);
        Rows model = initial;
        for (const Edit& e : c.edits)
            Apply(list, model, e);
        ExpectSame(list, model);
    }
    // A row's view of the list itself, handed back: the list must copy it before it moves.
    SubtitleList list(initial);
    Rows model = initial;
    for (int k = 0; k < 20; ++k) {
        // The joined string is a temporary of its own, so only the append below passes text
        // straight from the list. Row 0 grows by the 9 bytes of "two|lines" each round, from 3 to
        // 183 after 20.
        list.setText(0, std::string(list.at(1).text) + std::string(list.at(0).text));
        model[0].text = model[1].text + model[0].text;
        list.append(list.at(0).start, list.at(1).end, list.at(0).text);
        // The braces build a complete row before push_back can move the vector's storage.
        model.push_back({model[0].start, model[1].end, model[0].text});
    }
    ExpectSame(list, model);
}

TEST(SubtitleStore, CompactionGivesTheDeadBytesBack) {
    SubtitleList list(Rows(100, SubtitleRow{"10", "20", std::string(100, 'a')}));
    const std::size_t live = list.liveBytes();
    // Texts grow to 101, 102 and 103 bytes, so each new one is a byte longer than the one it
    // replaces.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < list.count(); ++i)
            list.setText(i, std::string(101 + round, 'b'));
    // The replaced texts add up to 100 * (100 + 101 + 102) = 30300 bytes against 10300 in the
    // final ones, so they must not simply pile up.
    EXPECT_LE(list.deadBytes(), list.liveBytes());
    // Only the texts changed size, from 100 to 103 bytes in each of the 100 rows.
    EXPECT_EQ(list.liveBytes(), live + 100 * 3);
    EXPECT_EQ(SavedBytes(list), LinesOf(Rows(100, SubtitleRow{"10", "20", std::string(103, 'b')})));
    // Removing all rows one by one leaves no memory behind.
    while (list.count() > 0)
        list.remove(list.count() - 1);
    // An empty list is not enough here: the capacity itself must drop to zero.
    EXPECT_EQ(list.bufferCapacity(), 0u);
}

TEST(SubtitleStore, CopiesAreIndependent) {
    SubtitleList a(Rows{{"1", "2", "x"}});
    SubtitleList b = a;
    // Changes an existing row and adds another, so that a must keep both its old text and its old
    // count.
    b.setText(0, "changed");
    b.append({"3", "4", "y"});
    EXPECT_EQ(a.rows(), (Rows{{"1", "2", "x"}}));
    EXPECT_EQ(b.rows(), (Rows{{"1", "2", "changed"}, {"3", "4", "y"}}));
    a = std::move(b);
    EXPECT_EQ(a.count(), 2u);
}

// Mixed edits at random, seeded so that a failure repeats; sized to run in a moment, also under
// the sanitizers.
TEST(SubtitleStore, RandomEditsMatchAVectorOfRows) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&random](std::size_t n) {
            // Both bounds are inclusive, hence n - 1. n must not be 0, which would wrap round to
            // the largest value; that is why an empty model always leads to an append below.
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        auto text = [&] {
            static const std::size_t lengths[] = {0, 1, 2, 3, 10, 40, 300, 4096, 5000};
            std::string t(lengths[pick(std::size(lengths))], 'a');
            // The literal has nine characters, so pick(9) never reaches its closing NUL. They
            // include pipes, braces, line ends and a byte outside ASCII.
            for (char& ch : t)
                ch = "ab|{}\r\n\xe8 "[pick(9)];
            return t;
        };
        SubtitleList list;
        Rows model;
        for (int step = 0; step < 400; ++step) {
            // Inside braces the three calls run from left to right, which keeps the order of the
            // draws fixed for a seed. They are drawn for every step, even a removal that does not
            // use them.
            Edit e{Edit::Append, 0, {text(), text(), text()}};
            // Of ten values, two append, two insert, one removes, one replaces and four set a
            // text. Additions outnumber removals four to one, so the list tends to grow.
            const std::size_t choice = pick(10);
            if (model.empty() || choice < 2) {
                e.kind = Edit::Append;
            } else if (choice < 4) {
                e.kind = Edit::Insert;
                // One more than the count, so that inserting after the last row is drawn too.
                e.at = pick(model.size() + 1);
            } else if (choice < 5) {
                e.kind = Edit::Remove;
                e.at = pick(model.size());
            } else if (choice < 6) {
                e.kind = Edit::Replace;
                e.at = pick(model.size());
            } else {
                e.kind = Edit::SetText;
                e.at = pick(model.size());
            }
            Apply(list, model, e);
            if (step % 50 == 0) {
                // Checking a copy also tests copying a list in the middle of its edits; the
                // original is checked after the last step.
                const SubtitleList copy = list;
                ExpectSame(copy, model);
            }
        }
        ExpectSame(list, model);
    }
}

} // namespace
} // namespace lintaro
