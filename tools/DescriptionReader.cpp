/*
 * Turns JSON text into library records and hands them to the shared CLibraryContent, without
 * writing to disk itself. ReadFile loads the bytes, ReadText parses them, and ReadTop passes the
 * images, devices and families to their own readers. Device objects go through ReadObject, which
 * picks a reader by class name and calls itself again for shared objects and nested arrays. The
 * manufacturer, defaults and shared objects are kept in members, so ReadTop has to set them before
 * it reads the lists. Input that breaks a rule ends the read through Fail or a thrown
 * CDescriptionError, which names the place in the description.
 */
#include "DescriptionReader.h"

#include "BitmapWriter.h"
#include "framework/OleDateTime.h"
#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/FormulaList.h"
#include "library/Information.h"
#include "library/Keypad.h"
#include "library/SensorDeviceHeader.h"
#include "library/Table.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"
#include "library/Variable.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// ReadKind tries 0 to 20, so a kind numbered 21 or above is refused as unknown until this count
// grows.
constexpr int32_t kKindCount = 21;

// The number of a kind is found by comparing the text with GetKindText for each number in turn, so
// the accepted spellings are exactly those CDevice gives. The function has no return after the
// loop and relies on Fail not coming back.
int32_t ReadKind(const CDescriptionField& field)
{
    std::string text = field.String();
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (CDevice::GetKindText(kind) == text)
            return kind;
    }
    field.Fail("\"" + text + "\" is not a device kind (\"ACB\", \"MCB\", \"Fuse\", \"Relay\", \"Electronic\" ...)");
}

// Combines the listed levels into one set of flags: ["LV", "MV"] gives usageLv | usageMv. A
// repeated level changes nothing, and an empty list gives 0.
int32_t ReadUsage(const CDescriptionField& field)
{
    int32_t usage = 0;
    for (const CDescriptionField& level : field.Elements()) {
        std::string text = level.String();
        if (text == "LV")
            usage |= CDevice::usageLv;
        else if (text == "MV")
            usage |= CDevice::usageMv;
        else if (text == "HV")
            usage |= CDevice::usageHv;
        else
            level.Fail("must be \"LV\", \"MV\" or \"HV\"");
    }
    return usage;
}

// The description holds only the end of the status text: "User" is compared as "Created by User".
// The loop needs the status constants to stay consecutive from the first to the last one named
// here.
int32_t ReadCreateStatus(const CDescriptionField& field)
{
    std::string text = field.String();
    for (int32_t status = CDevice::createdByZelmar; status <= CDevice::createdByUser; ++status) {
        if (CDevice::GetCreateStatusText(status) == "Created by " + text)
            return status;
    }
    field.Fail("must be \"Zelmar\", \"Manufacturer\" or \"User\"");
}

COleDateTime ReadDateTime(const CDescriptionField& field)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char end = 0;
    std::string text = field.String();
    COleDateTime date;
    // The final %c catches trailing text. A complete date and time fills exactly five values,
    // while "2024-01-31 10:30x" fills six and is refused. SetDateTime then has to accept the
    // values, since the pattern alone would let month 13 through.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &end) != 5
        || !date.SetDateTime(year, month, day, hour, minute, 0))
        field.Fail("must be a date and time \"YYYY-MM-DD HH:MM\"");
    return date;
}

// Turns the calendar date into seconds since 1970 at midnight, with no time zone applied:
// "1970-01-02" becomes 86400.
CTime ReadDate(const CDescriptionField& field)
{
    int year = 0, month = 0, day = 0;
    char end = 0;
    std::string text = field.String();
    bool parsed = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3;
    std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day))};
    // The calendar check refuses dates such as 2023-02-30. The year limits keep the count of
    // seconds within an unsigned 32-bit number, which starts at 1970 and runs out early in 2106.
    if (!parsed || !date.ok() || year < 1970 || year > 2105)
        field.Fail("must be a date \"YYYY-MM-DD\" from 1970 to 2105");
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::sys_days(date).time_since_epoch());
    return CTime(static_cast<uint32_t>(seconds.count()));
}

// Masks are easier to read in hexadecimal: "0x1000" as well as 4096.
int32_t ReadMaskValue(const CDescriptionField& field)
{
    // A plain number is tried first. When Int refuses the field, the same field is read again as
    // text, and the error of the first try is dropped.
    try {
        return field.Int();
    } catch (const CDescriptionError&) {
        std::string text = field.String();
        unsigned value = 0;
        char end = 0;
        // Exactly one converted value means that no character follows the digits. "0x100" gives
        // 256, while "0x100g" converts two values and "0x10000" is above the 16-bit limit, so both
        // are refused.
        if (std::sscanf(text.c_str(), "0x%x%c", &value, &end) != 1 || value > 0xFFFFu)
            field.Fail("must be a whole number or a hexadecimal text such as \"0x100\"");
        return static_cast<int32_t>(value);
    }
}

} // namespace

void CDescriptionReader::ReadFile(const std::string& path, const std::string& displayName)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CDescriptionError(displayName, "", "", "cannot be read");
    std::ostringstream text;
    // An empty file leaves the text empty, and the JSON parser in ReadText then refuses it.
    text << in.rdbuf();
    ReadText(text.str(), displayName);
}

void CDescriptionReader::ReadText(const std::string& text, const std::string& displayName)
{
    // Starts each text with a fresh context, so that errors name this file and no device left from
    // an earlier one.
    m_context = DescriptionContext{displayName, ""};
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Parser errors are turned into CDescriptionError, so that callers see the display name of
        // the file as they do for errors in its content.
        throw CDescriptionError(displayName, "", "", std::string("is not valid JSON: ") + error.what());
    }
    ReadTop(CDescriptionField(document, "", m_context));
    // Both point into the document, which ends here.
    m_shared = nullptr;
    m_defaults = nullptr;
}

void CDescriptionReader::ReadTop(const CDescriptionField& top)
{
    // Keys outside this list are refused, so a misspelt section name is reported instead of being
    // skipped silently. The other readers use AllowKeys in the same way, and a new field has to be
    // added to the matching list.
    top.AllowKeys({"comment", "manufacturer", "defaults", "shared", "devices", "families", "images"});
    // Read first because the paths of images, documents and families, and the record of each
    // device, are built from it.
    m_manufacturer = top.Member("manufacturer").PathComponent();
    if (std::optional<CDescriptionField> shared = top.OptionalMember("shared")) {
        shared->RequireObject();
        // Keeps a pointer into the parsed document instead of a copy. Shared objects are read only
        // when a device uses them, so an unused one is not checked beyond being valid JSON.
        m_shared = &shared->Json();
    }
    if (std::optional<CDescriptionField> defaults = top.OptionalMember("defaults")) {
        defaults->RequireObject();
        m_defaults = &defaults->Json();
    }
    if (std::optional<CDescriptionField> images = top.OptionalMember("images")) {
        for (const CDescriptionField& image : images->Elements())
            ReadImage(image);
    }
    if (std::optional<CDescriptionField> devices = top.OptionalMember("devices")) {
        for (const CDescriptionField& device : devices->Elements())
            ReadDevice(device);
    }
    if (std::optional<CDescriptionField> families = top.OptionalMember("families")) {
        for (const CDescriptionField& family : families->Elements())
            ReadFamily(family);
    }
}

void CDescriptionReader::ReadDevice(const CDescriptionField& given)
{
    given.RequireObject();
    // The device's own fields are laid over a copy of the defaults. The update works on top-level
    // keys only: a device that gives "objects" replaces the whole default list and does not add to
    // it. The merge comes before AllowKeys, so a key in the defaults that no device may have is
    // reported for the device being read.
    nlohmann::json merged = m_defaults ? *m_defaults : nlohmann::json::object();
    merged.update(given.Json());
    // The merged object takes the path of the device as given, so an error in a field that came
    // from the defaults is also reported at the device.
    CDescriptionField device(merged, given.GetPath(), m_context);
    device.AllowKeys({"comment", "file", "kind", "family", "name", "description", "comments", "partNumber",
                      "usage", "createdBy", "createStatus", "createdOn", "replacedBy", "version", "objects"});
    CDescriptionField file = device.Member("file");
    std::string path = file.RelativePath();
    // From here on the context names this device, which lets errors in its objects say which one
    // they belong to. It is cleared again after AddDevice, so that families read later are not
    // reported under the last device.
    m_context.device = path;

    auto record = std::make_shared<CDevice>();
    record->m_strManufacturer = m_manufacturer;
    record->m_nKind = ReadKind(device.Member("kind"));
    record->m_strFamily = device.String("family", "");
    record->m_strName = device.String("name", "");
    record->m_strDescription = device.String("description", "");
    record->m_strComments = device.String("comments", "");
    record->m_strPartNumber = device.String("partNumber", "");
    if (std::optional<CDescriptionField> usage = device.OptionalMember("usage"))
        record->m_nUsage = ReadUsage(*usage);
    record->m_strCreatedBy = device.String("createdBy", "");
    if (std::optional<CDescriptionField> status = device.OptionalMember("createStatus"))
        record->m_nCreateStatus = ReadCreateStatus(*status);
    if (std::optional<CDescriptionField> createdOn = device.OptionalMember("createdOn"))
        record->m_createdOn = ReadDateTime(*createdOn);
    record->m_strReplacedBy = device.String("replacedBy", "");
    record->m_nVersion = device.Int("version", 1);
    // One record is added per element and in the same order. CFormulaCheck relies on this when it
    // uses a record's index as the index in "objects".
    for (const CDescriptionField& object : device.Member("objects").Elements())
        record->AddObject(ReadObject(object));

    // The path has no extension here; the library writer appends ".Dev" to it.
    m_content.AddDevice({path, m_context, given.GetPath(), record}, file);
    m_context.device.clear();
}

// Builds the family record in place inside the FamilyFile that is handed to the content. The
// entries refer to devices by file name only, and nothing here looks up whether those devices were
// described.
void CDescriptionReader::ReadFamily(const CDescriptionField& family)
{
    family.AllowKeys({"comment", "type", "name", "entries", "firstText", "secondText", "firstNumber", "date",
                      "secondNumber"});
    CLibraryContent::FamilyFile file;
    file.path = m_manufacturer + "/Family/" + family.Member("type").PathComponent() + "/"
                + family.Member("name").PathComponent() + ".fam";
    file.origin = m_context;
    file.field = family.GetPath();
    // A reference into the file, not a copy. It must not be used after the file is moved into the
    // content at the end.
    CFamily& record = file.family;
    record.m_strFirstText = family.String("firstText", "");
    record.m_strSecondText = family.String("secondText", "");
    record.m_nFirstNumber = family.Int("firstNumber", 0);
    if (std::optional<CDescriptionField> date = family.OptionalMember("date"))
        record.m_date = ReadDate(*date);
    record.m_nSecondNumber = family.Int("secondNumber", 0);
    for (const CDescriptionField& entry : family.Member("entries").Elements()) {
        entry.AllowKeys({"name", "device", "control", "sensor", "id"});
        // AddEntry returns the stored entry, so the file names set below reach the family. They
        // are filled in afterwards because each has to go through StoredName; a control or sensor
        // that is not given stays an empty text.
        CFamilyEntry& added = record.AddEntry(CFamilyEntry(entry.Member("name").String(), "", "", "",
                                                           entry.Int("id", 0)));
        added.m_strDeviceFile = CLibraryContent::StoredName(entry.Member("device").RelativePath());
        if (std::optional<CDescriptionField> control = entry.OptionalMember("control"))
            added.m_strControlFile = CLibraryContent::StoredName(control->RelativePath());
        if (std::optional<CDescriptionField> sensor = entry.OptionalMember("sensor"))
            added.m_strSensorFile = CLibraryContent::StoredName(sensor->RelativePath());
    }
    m_content.AddFamily(std::move(file), family.Member("name"));
}

// Draws a bitmap from rows of characters. With "." as white and "#" as black, the row ".#."
// becomes three palette indexes, one per pixel, and CBitmapWriter encodes the indexes together
// with the colours.
void CDescriptionReader::ReadImage(const CDescriptionField& image)
{
    image.AllowKeys({"comment", "file", "palette", "pixels"});
    // The palette maps one character of the pixel rows to a colour.
    std::map<char, uint8_t> indexOf;
    std::vector<CBitmapWriter::Colour> palette;
    CDescriptionField paletteField = image.Member("palette");
    paletteField.RequireObject(); // its keys are the characters
    // The JSON library keeps object keys sorted, so colours are numbered by the order of their
    // characters and not by their order in the description.
    for (const auto& [key, value] : paletteField.Json().items()) {
        CDescriptionField colour(value, paletteField.GetPath() + "." + key, m_context);
        // The size is counted in bytes, so a character outside ASCII takes more than one and is
        // refused. The limit is tested before a colour is added, which keeps the indexes within 0
        // to 255, the range of the 8-bit type that holds them.
        if (key.size() != 1 || palette.size() == 256)
            colour.Fail("palette keys are single characters, at most 256 of them");
        std::vector<CDescriptionField> parts = colour.Elements();
        if (parts.size() != 3)
            colour.Fail("must be [red, green, blue]");
        CBitmapWriter::Colour rgb{};
        for (size_t i = 0; i < 3; ++i) {
            int32_t component = parts[i].Int();
            if (component < 0 || component > 255)
                parts[i].Fail("must be 0 to 255");
            rgb[i] = static_cast<uint8_t>(component);
        }
        // The index is the palette size before the colour is added: the first colour gets 0, the
        // second 1. Swapping this line with the next would shift all indexes by one.
        indexOf[key[0]] = static_cast<uint8_t>(palette.size());
        palette.push_back(rgb);
    }
    std::vector<uint8_t> pixels;
    std::vector<CDescriptionField> rows = image.Member("pixels").Elements();
    size_t width = 0;
    for (const CDescriptionField& row : rows) {
        std::string text = row.String();
        // A width of 0 means that no row has been read yet. The first row sets the width, and the
        // rows after it have to match it.
        if (text.empty() || (width != 0 && text.size() != width))
            row.Fail("every row must have the same, non-zero number of pixels");
        width = text.size();
        for (char c : text) {
            auto found = indexOf.find(c);
            if (found == indexOf.end())
                row.Fail(std::string("the pixel '") + c + "' has no palette colour");
            pixels.push_back(found->second);
        }
    }
    // Tested before encoding, so that the casts of width and height to 32-bit numbers cannot lose
    // anything. No rows at all is refused here, since the loop above never ran to notice it.
    if (rows.empty() || rows.size() > 4096 || width > 4096)
        image.Member("pixels").Fail("must hold 1 to 4096 rows of 1 to 4096 pixels");
    CDescriptionField file = image.Member("file");
    m_content.AddFile({m_manufacturer + "/Image/" + file.PathComponent(), m_context, file.GetPath(),
                       CBitmapWriter::Encode(static_cast<int32_t>(width), static_cast<int32_t>(rows.size()),
                                             palette, pixels)},
                      file);
}

// Resolves {"use": name} first and otherwise chooses by "class". A shared object is read anew at
// each use, so two devices that use it get separate records and a change to one does not show in
// the other.
std::shared_ptr<CObject> CDescriptionReader::ReadObject(const CDescriptionField& object)
{
    if (object.Has("use")) {
        // A use stands alone: fields beside it are refused, so a shared object cannot be adjusted
        // at the place where it is used.
        object.AllowKeys({"use"});
        CDescriptionField use = object.Member("use");
        std::string name = use.String();
        // This test has to come before the lookup below, because indexing a constant JSON object
        // with a missing key is not allowed.
        if (!m_shared || !m_shared->contains(name))
            use.Fail("no shared object is called \"" + name + "\"");
        // Eight nested uses are accepted and the ninth fails. Without this limit, a shared object
        // that uses itself, directly or through an array, would recurse until the stack ran out.
        if (m_useDepth == 8)
            use.Fail("shared objects use each other too deeply");
        ++m_useDepth;
        // The new field gets the path "shared." plus the name, so an error inside the shared
        // object points to its definition and not to the device that uses it.
        std::shared_ptr<CObject> shared = ReadObject(CDescriptionField((*m_shared)[name], "shared." + name, m_context));
        --m_useDepth;
        return shared;
    }
    std::string cls = object.Member("class").String();
    if (cls == "CBreakerDeviceHeader")
        return ReadBreakerHeader(object);
    if (cls == "CControlDeviceHeader") {
        object.AllowKeys({"class", "comment", "separate", "inputCurrent", "text", "picture"});
        std::string picture;
        if (std::optional<CDescriptionField> file = object.OptionalMember("picture"))
            picture = file->PathComponent();
        return std::make_shared<CControlDeviceHeader>(object.Bool("separate", false),
                                                      object.Number("inputCurrent", 1.0),
                                                      object.String("text", ""), picture);
    }
    if (cls == "CSensorDeviceHeader") {
        object.AllowKeys({"class", "comment", "separate", "senseCurrent", "outputCurrent"});
        return std::make_shared<CSensorDeviceHeader>(object.Bool("separate", false),
                                                     object.Member("senseCurrent").Number(),
                                                     object.Member("outputCurrent").Number());
    }
    if (cls == "CFormulaList")
        return ReadFormulaList(object);
    if (cls == "CKeypad")
        return ReadKeypad(object);
    if (cls == "CInformation")
        return ReadInformation(object);
    if (cls == "CObArray") {
        object.AllowKeys({"class", "comment", "objects"});
        return ReadCollection(object.Member("objects"));
    }
    // Class names not handled above end up here, and ReadNamedValue reports the ones it does not
    // know either.
    return ReadNamedValue(object, cls);
}

// Kept apart from ReadObject because ReadKeypadEntry calls it directly for dataset records, where
// neither "use" nor the other classes are accepted.
std::shared_ptr<CObject> CDescriptionReader::ReadNamedValue(const CDescriptionField& object, const std::string& cls)
{
    if (cls == "CVariable") {
        object.AllowKeys({"class", "comment", "name", "value"});
        return std::make_shared<CVariable>(object.Member("name").String(), object.Member("value").Number());
    }
    if (cls == "CValueList") {
        object.AllowKeys({"class", "comment", "name", "text", "values"});
        auto list = std::make_shared<CValueList>();
        list->m_strName = object.Member("name").String();
        list->m_strText = object.String("text", "");
        for (const CDescriptionField& value : object.Member("values").Elements())
            list->m_values.push_back(value.Number());
        if (list->m_values.empty())
            object.Member("values").Fail("must hold at least one value");
        return list;
    }
    if (cls == "CValueRange") {
        object.AllowKeys({"class", "comment", "name", "start", "end", "step"});
        auto range = std::make_shared<CValueRange>();
        range->m_strName = object.Member("name").String();
        range->m_dStart = object.Member("start").Number();
        range->m_dEnd = object.Member("end").Number();
        range->m_dStep = object.Member("step").Number();
        // Written as a negated comparison so that a step that is not a number fails too. Start and
        // end may be equal, which gives a range of a single value.
        if (!(range->m_dStep > 0.0) || range->m_dEnd < range->m_dStart)
            object.Member("step").Fail("must be above 0, with end not below start");
        return range;
    }
    if (cls == "CTable") {
        object.AllowKeys({"class", "comment", "name", "text", "rows"});
        auto table = std::make_shared<CTable>();
        table->m_strName = object.Member("name").String();
        table->m_strText = object.String("text", "");
        for (const CDescriptionField& row : object.Member("rows").Elements()) {
            std::vector<CDescriptionField> xy = row.Elements();
            if (xy.size() != 2)
                row.Fail("must be [x, y]");
            double x = xy[0].Number();
            // Equal x values are allowed, so a curve can have a vertical step: x values of 1, 1, 2
            // pass, while 1, 2, 1.5 fails at the third row.
            if (!table->m_rows.empty() && x < table->m_rows.back().m_x)
                xy[0].Fail("must not be below the x of the row before (rows ascend in x)");
            table->AddRow(x, xy[1].Number());
        }
        if (table->m_rows.size() < 2)
            object.Member("rows").Fail("must hold at least two rows");
        return table;
    }
    object.Member("class").Fail("\"" + cls + "\" is not a record class of the device library");
}

// The header is built before its capacity rows are read, because both the order of the rows and
// the final test are checked against what it already holds.
std::shared_ptr<CObject> CDescriptionReader::ReadBreakerHeader(const CDescriptionField& object)
{
    object.AllowKeys({"class", "comment", "generic", "timeToBreak", "ratedCurrent", "ratedVoltage", "poles",
                      "isolation", "firstRow", "capacities"});
    auto header = std::make_shared<CBreakerDeviceHeader>(
        object.Bool("generic", false), object.Member("timeToBreak").Number(), object.Member("ratedCurrent").Number(),
        object.Member("ratedVoltage").Number(), object.Int("poles", 3), object.Bool("isolation", false),
        object.Bool("firstRow", false));
    CDescriptionField capacities = object.Member("capacities");
    for (const CDescriptionField& row : capacities.Elements()) {
        std::vector<CDescriptionField> values = row.Elements();
        if (values.size() != 3)
            row.Fail("must be [voltage, Icu, Ics]");
        double voltage = values[0].Number();
        // The first row is compared with 0 and each later one with the row before it. Rows at 230,
        // 415 and 415 V pass; 415 followed by 230 fails.
        double floor = header->m_capacities.empty() ? 0.0 : header->m_capacities.back().m_dVoltage;
        if (voltage < floor)
            values[0].Fail("voltages must not decrease, and start at 0 V or more");
        header->AddCapacity(voltage, values[1].Number(), values[2].Number());
    }
    // The document refuses a breaker whose table cannot serve its own rated voltage.
    if (header->m_capacities.empty() || header->m_capacities.back().m_dVoltage < header->m_dRatedVoltage)
        capacities.Fail("must hold a row for the rated voltage or above");
    return header;
}

std::shared_ptr<CObject> CDescriptionReader::ReadFormulaList(const CDescriptionField& object)
{
    object.AllowKeys({"class", "comment", "formulas"});
    auto list = std::make_shared<CFormulaList>();
    for (const CDescriptionField& formula : object.Member("formulas").Elements()) {
        formula.AllowKeys({"comment", "name", "expression", "perPoint"});
        std::string expression = formula.Member("expression").String();
        // Refuses an empty expression and one made of spaces only. Whether the rest can be parsed
        // is left to CFormulaCheck, which needs the variables of a whole device.
        if (expression.find_first_not_of(' ') == std::string::npos)
            formula.Member("expression").Fail("is empty");
        list->m_formulas.emplace_back(formula.Member("name").String(), expression, formula.Bool("perPoint", true));
    }
    return list;
}

std::shared_ptr<CObject> CDescriptionReader::ReadKeypad(const CDescriptionField& object)
{
    object.AllowKeys({"class", "comment", "entries"});
    auto keypad = std::make_shared<CKeypad>();
    for (const CDescriptionField& entry : object.Member("entries").Elements())
        keypad->AddEntry(ReadKeypadEntry(entry));
    return keypad;
}

// Fills one row of the keypad. Optional fields that are missing get fixed defaults, and the empty
// text for the tip and selection formulas is what CFormulaCheck takes as "no formula".
CKeypadEntry CDescriptionReader::ReadKeypadEntry(const CDescriptionField& entry)
{
    entry.AllowKeys({"comment", "caption", "value", "position", "fourthText", "tip", "tipFormat", "selection",
                     "initialPosition", "decimals", "current", "graph", "tall", "mask", "datasets"});
    CKeypadEntry result(entry.Member("caption").String(), entry.Member("value").String(),
                        entry.Member("position").String());
    result.m_strFourthText = entry.String("fourthText", "");
    result.m_strTipFormula = entry.String("tip", "");
    result.m_strTipFormat = entry.String("tipFormat", "");
    // Tested only when the field is present: leaving it out is fine, but giving an empty text
    // fails because the place for the value is missing.
    if (std::optional<CDescriptionField> format = entry.OptionalMember("tipFormat")) {
        if (result.m_strTipFormat.find("%s") == std::string::npos)
            format->Fail("must hold \"%s\" where the value goes");
    }
    result.m_strSelectionFormula = entry.String("selection", "");
    result.m_nInitialPosition = entry.Int("initialPosition", -1);
    result.m_nDecimals = entry.Int("decimals", CKeypadEntry::kDecimalsByMagnitude);
    result.m_bCurrent = entry.Bool("current", false) ? 1 : 0;
    result.m_bGraph = entry.Bool("graph", false) ? 1 : 0;
    result.m_bTallRow = entry.Bool("tall", false) ? 1 : 0;
    if (std::optional<CDescriptionField> mask = entry.OptionalMember("mask"))
        result.m_nMask = ReadMaskValue(*mask);
    for (const CDescriptionField& dataset : entry.Member("datasets").Elements()) {
        // The result keeps the same array that is returned here, so records added below belong to
        // the entry. Each dataset gets its own array, and an empty dataset stays as an empty
        // array.
        std::shared_ptr<CObArray> records = result.AddDataset();
        for (const CDescriptionField& value : dataset.Elements()) {
            std::string cls = value.Member("class").String();
            // ReadNamedValue would also accept CTable, so the class has to be checked before the
            // call.
            if (cls != "CVariable" && cls != "CValueList" && cls != "CValueRange")
                value.Member("class").Fail("a dataset holds CVariable, CValueList and CValueRange records only");
            records->Add(ReadNamedValue(value, cls));
        }
    }
    return result;
}

// Does two things for each document: the record gets the title and file name, and the content gets
// the text as a file under the manufacturer's "Information" folder. If two devices use the same
// shared record, the same path and text are added twice.
std::shared_ptr<CObject> CDescriptionReader::ReadInformation(const CDescriptionField& object)
{
    object.AllowKeys({"class", "comment", "documents"});
    auto information = std::make_shared<CInformation>();
    for (const CDescriptionField& document : object.Member("documents").Elements()) {
        document.AllowKeys({"title", "file", "text"});
        CDescriptionField file = document.Member("file");
        std::string name = file.PathComponent();
        information->AddDocument(document.Member("title").String(), name);
        // The document travels with the library, so the description holds its text.
        std::string text;
        for (const CDescriptionField& line : document.Member("text").Elements())
            text += line.String() + "\n";
        m_content.AddFile({m_manufacturer + "/Information/" + name, m_context, file.GetPath(), text}, file);
    }
    return information;
}

// Keeps the order of the elements. They go back through ReadObject, so an array can hold shared
// objects and further arrays.
std::shared_ptr<CObArray> CDescriptionReader::ReadCollection(const CDescriptionField& objects)
{
    auto collection = std::make_shared<CObArray>();
    for (const CDescriptionField& object : objects.Elements())
        collection->Add(ReadObject(object));
    return collection;
}
