/*
 * Parses JSON text in two passes and later turns a value back into its place in the text.
 * LineScanner goes first, noting the line of each value and refusing text that is nested too
 * deeply; then the library parses the same text and feeds ObjectBuilder, which builds the tree.
 * PlaceOf joins the two results: Search counts the values that come before the wanted one, and
 * that count is the index into the scanned lines. Scanner and Search must therefore count alike: a
 * container before its contents, and keys not at all.
 */
#include "engine/core/DataDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace Engine {
namespace {

// The 129th bracket open at once is refused. Search::Visit calls itself once for each level, so
// this also bounds its recursion.
constexpr std::size_t kDeepestNesting = 128;

/// Finds what the JSON library does not tell: each value's line, repeated keys, and the depth. Syntax is left to it.
class LineScanner {
public:
    LineScanner(std::string_view text, const DataDocument& document) : _rest(text), _document(document) {}

    std::vector<int> Scan() {
        // Commas, colons and the bytes of a UTF-8 byte order mark are passed over like blanks;
        // whether they stand in the right place is for the parser to judge.
        while (SkipOver(" \t\r\n,:\xEF\xBB\xBF"), !_rest.empty()) {
            if (_rest.front() == '"')
                ScanTextOrKey();
            else if (_rest.front() == '{' || _rest.front() == '[')
                Open();
            else if (_rest.front() == '}' || _rest.front() == ']')
                Close();
            else
                ScanLiteral();
        }
        return std::move(_lines);
    }

private:
    // `count` may be npos or reach past the end, since substr cuts it to what is left. All
    // progress goes through here, which keeps _line in step with _rest.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = _rest.substr(0, count);
        _line += static_cast<int>(std::ranges::count(taken, '\n'));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void SkipOver(std::string_view letters) { Take(_rest.find_first_not_of(letters)); }

    void ScanTextOrKey() {
        const int line = _line;
        std::size_t end = 1;
        // A backslash takes the next character with it, so the inner quote of "a\"b" does not end
        // the text. Without a closing quote, `end` runs to the end or one past it, and Take cuts
        // it.
        while (end < _rest.size() && _rest[end] != '"')
            end += _rest[end] == '\\' ? 2 : 1;
        const std::string_view quoted = Take(end + 1);
        SkipOver(" \t\r\n");
        // Only a text with no colon after it is a value and gets a line. A key gets none, as its
        // value is recorded when the scan reaches it.
        if (!_rest.starts_with(':'))
            _lines.push_back(line);
        else if (_document.IsStrict() && !_keys.empty() && !_keys.back().insert(quoted).second)
            Fail(fmt::format("the key {} appears twice", quoted));
    }

    void Open() {
        if (_keys.size() == kDeepestNesting)
            Fail("nested too deeply");
        // Recorded before the contents are scanned, in the same parent-first order in which Search
        // counts.
        _lines.push_back(_line);
        _keys.emplace_back();
        Take(1);
    }

    void Close() {
        // A closing bracket too many is let through here, and the parser then reports it.
        if (!_keys.empty())
            _keys.pop_back();
        Take(1);
    }

    void ScanLiteral() {
        _lines.push_back(_line);
        // Takes at least one character, because Scan has already dealt with all of these
        // delimiters at the front; so the loop always moves on.
        Take(_rest.find_first_of(" \t\r\n,:\"[]{}"));
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}:{}: {}", _document.Name(), _line, problem));
    }

    std::string_view _rest;
    const DataDocument& _document;
    int _line = 1;
    std::vector<int> _lines;
    // The number of sets is the current depth, which is why arrays get one too although they have
    // no keys. The views point into the scanned text.
    std::vector<std::set<std::string_view>> _keys; // One set for each open object or array.
};

/// Walks the values in text order until it meets the wanted one.
struct Search {
    const Json& wanted;
    std::size_t valuesBefore = 0;
    std::string path;

    bool Visit(const Json& value, std::string pathHere) {
        // A name replaces the path so far, so the path starts at the nearest named object. The
        // space at its end tells the next step to leave out the dot: "Reel" components, then
        // .Spinner.
        if (const auto name = value.find("name"); name != value.end() && name->is_string())
            pathHere = fmt::format("\"{}\" ", name->get_ref<const std::string&>());
        // Compares addresses, not contents: an equal copy from elsewhere is not found.
        if (&value == &wanted) {
            path = pathHere.substr(0, pathHere.find_last_not_of(' ') + 1);
            return true;
        }
        ++valuesBefore;
        if (!value.is_structured())
            return false;
        const std::string_view dot = pathHere.empty() || pathHere.ends_with(' ') ? "" : ".";
        for (const auto& child : value.items()) {
            const std::string step =
                value.is_array() ? fmt::format("[{}]", child.key()) : fmt::format("{}{}", dot, child.key());
            if (Visit(child.value(), pathHere + step))
                return true;
        }
        return false;
    }
};

/// Builds the parsed value as the library's own parser would, with the last of repeated keys winning in the first one's
/// place, but finds a key among those before it by a hash, where that parser walks them all: a file with many members
/// takes time in step with its size.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t /*count*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*count*/) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        Level& level = _levels.back();
        auto& members = level.value->get_ref<Json::object_t&>();
        // The map keeps positions rather than pointers, as the member vector may move when it
        // grows. For {"a":1,"b":2,"a":3} the second "a" finds position 0, so the result is a = 3,
        // then b = 2.
        const auto [known, isNew] = level.keys.try_emplace(key, members.size());
        if (isNew)
            members.emplace_back(std::move(key), nullptr);
        level.member = &(members.begin() + static_cast<std::ptrdiff_t>(known->second))->second;
        return true;
    }

    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
        // Throwing, rather than returning false, carries the library's error with its byte
        // position to the constructor of DataDocument.
        throw error;
    }

private:
    struct Level {
        // Points into the parent container, which does not grow while this level is open, so the
        // pointer holds until Close.
        Json* value;
        std::unordered_map<std::string, std::size_t> keys; ///< Of an object: where each member stands.
        Json* member = nullptr;                            ///< Of an object: the one whose value comes next.
    };

    /// Where the next value goes.
    Json* Place() {
        if (_levels.empty())
            return &_root;
        Level& level = _levels.back();
        if (level.value->is_object())
            return level.member;
        // Adds a null to be overwritten by the caller, so that a list and an object both hand out
        // a slot that already exists.
        level.value->push_back(nullptr);
        return &level.value->back();
    }

    bool Put(Json value) {
        *Place() = std::move(value);
        return true;
    }

    bool Open(Json empty) {
        Json* place = Place();
        *place = std::move(empty);
        _levels.push_back({place, {}});
        return true;
    }

    bool Close() {
        _levels.pop_back();
        return true;
    }

    Json& _root;
    std::vector<Level> _levels;
};

/// The library's messages begin with an identifier and a position that we give in our own form.
std::string_view ReasonOf(const Json::exception& error) {
    const std::string_view message = error.what();
    const auto dash = message.find(" - ");
    // Keeps what follows the first dash, as in "... while parsing value - unexpected end of
    // input". A message without a dash loses only its bracketed identifier.
    return dash == std::string_view::npos ? message.substr(message.find("] ") + 2) : message.substr(dash + 3);
}

} // namespace

// The scanner is given this document while it is still being built. It may ask for the name and
// the strictness only, which are declared, and so initialised, before _lines.
DataDocument::DataDocument(std::string_view text, std::string name, Strictness strictness)
    : _name(std::move(name)), _strictness(strictness), _lines(LineScanner(text, *this).Scan()) {
    try {
        auto root = std::make_shared<Json>();
        ObjectBuilder builder(*root);
        Json::sax_parse(text, &builder);
        _root = std::move(root);
    } catch (const Json::parse_error& error) {
        // The byte position counts from 1, so the line breaks before that byte are counted; max
        // keeps a position of 0 from wrapping round.
        const auto line = 1 + std::ranges::count(text.substr(0, std::max<std::size_t>(error.byte, 1) - 1), '\n');
        throw DataError(fmt::format("{}:{}: {}", _name, line, ReasonOf(error)));
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", _name, ReasonOf(error)));
    }
}

// Copies the value. _lines stays empty, so PlaceOf gives the name and the path without a line.
DataDocument DataDocument::FromJson(const Json& value, std::string name, Strictness strictness) {
    DataDocument document;
    document._name = std::move(name);
    document._strictness = strictness;
    document._root = std::make_shared<const Json>(value);
    return document;
}

std::string DataDocument::PlaceOf(const Json& value) const {
    Search search{value};
    std::string place = _name;
    if (search.Visit(Root(), "") && search.valuesBefore < _lines.size())
        place += fmt::format(":{}", _lines[search.valuesBefore]);
    return search.path.empty() ? place : fmt::format("{}: {}", place, search.path);
}

std::string ToJsonText(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace Engine
