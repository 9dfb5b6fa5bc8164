#include "reader.h"

#include "rtl.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace {

// Character columns of a data line, counted from 1.
constexpr size_t kNameStart = 1, kNameWidth = 25;
constexpr size_t kCountriesStart = 26, kCountriesWidth = 35;
constexpr size_t kAreaKmStart = 61, kAreaKmWidth = 6;
constexpr size_t kAreaMiStart = 71, kAreaMiWidth = 5;
constexpr size_t kRegionPos = 77;
constexpr size_t kLargestInStart = 79;
constexpr size_t kLargestInMinLength = 81;   // the list is read from lines longer than 80

constexpr char kEndOfFile = 26;   // Ctrl-Z

class EFileError : public EInOutError {
public:
    explicit EFileError(int error) : EInOutError(MessageOf(error)) {}

private:
    static std::string MessageOf(int error)
    {
        if (error == ENOENT)
            return "File not found";
        if (error == EACCES || error == EPERM)
            return "Access denied";
        return std::strerror(error);
    }
};

class TFile {
public:
    explicit TFile(const char* path) : fd(::open(path, O_RDONLY | O_CLOEXEC))
    {
        if (fd < 0)
            throw EFileError(errno);
    }
    ~TFile() { ::close(fd); }
    TFile(const TFile&) = delete;
    TFile& operator=(const TFile&) = delete;

    std::string ReadAll() const
    {
        std::string bytes;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                return bytes;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw EFileError(errno);
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int fd;
};

int32_t AreaField(std::string_view line, size_t start, size_t width)
{
    std::string text(Utf8Copy(line, start, width));
    if (const auto comma = text.find(','); comma != std::string::npos)
        text.erase(comma, 1);
    return StrToInt(Trim(text));
}

std::string RegionField(std::string_view line)
{
    const std::string_view ch = Utf8Copy(line, kRegionPos, 1);
    if (ch.empty())
        return {};
    return std::string(RegionOfLetter(ch.front()));
}

std::vector<std::string> LargestInField(std::string_view line)
{
    if (Utf8Length(line) < kLargestInMinLength)
        return {};
    auto list = SplitList(Trim(Utf8Copy(line, kLargestInStart, line.size())));
    for (auto& country : list) {
        if (const auto mark = country.find('?'); mark != std::string::npos)
            country.erase(mark, 1);
    }
    return list;
}

// Fills the lake field by field, so that a failure leaves it as far as it got.
void ReadLakeLine(std::string_view line, TLake& lake)
{
    lake.Name = Trim(Utf8Copy(line, kNameStart, kNameWidth));
    lake.Countries = SplitList(Trim(Utf8Copy(line, kCountriesStart, kCountriesWidth)));
    lake.AreaKm = AreaField(line, kAreaKmStart, kAreaKmWidth);
    lake.AreaMi = AreaField(line, kAreaMiStart, kAreaMiWidth);
    lake.Region = RegionField(line);
    lake.LargestIn = LargestInField(line);
}

bool IsSkipped(std::string_view line) { return line.empty() || line.front() == '#'; }

} // namespace

std::vector<std::string> SplitList(std::string_view text)
{
    std::vector<std::string> list;
    do {
        const auto sep = text.find(", ");
        if (sep == std::string_view::npos) {
            list.emplace_back(text);
            text = {};
        } else {
            list.emplace_back(text.substr(0, sep));
            text.remove_prefix(sep + 2);
        }
    } while (!text.empty());
    return list;
}

TCountries BuildCountryList(const TLakes& lakes)
{
    TCountries countries;
    std::unordered_set<std::string_view> seen;
    for (const auto& lake : lakes) {
        for (const auto& country : lake.Countries) {
            if (seen.insert(country).second)
                countries.push_back(country);
        }
    }
    return countries;
}

void ParseLakes(std::string_view bytes, TLakes& lakes, TCountries& countries)
{
    lakes.clear();
    countries.clear();
    if (const auto eof = bytes.find(kEndOfFile); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        if (end == std::string_view::npos)
            bytes = {};
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            bytes.remove_prefix(end + 2);
        else
            bytes.remove_prefix(end + 1);
        if (IsSkipped(line))
            continue;
        ReadLakeLine(line, lakes.emplace_back());
    }
    countries = BuildCountryList(lakes);
}

std::string ReadFileBytes(const char* path)
{
    const TFile file(path);
    return file.ReadAll();
}

void ReadLakes(TLakes& lakes, TCountries& countries)
{
    lakes.clear();
    countries.clear();
    ParseLakes(ReadFileBytes(LakesFileName), lakes, countries);
}
