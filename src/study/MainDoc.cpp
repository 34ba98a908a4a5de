/*
 * Keeps an electrical study as an ordered chain of items and derives from it the values its
 * devices, motors and transformers depend on. An edit to the chain ends in ChainChanged, where
 * FillDeviceCombo remembers the current choices, runs WalkChain and rebuilds the combo lines
 * before the views are told. WalkChain carries a ChainState from the first item to the last, so an
 * item's position decides its voltage, phases and warnings. Saving and loading share the
 * SerializeSettings functions, whose statement order is the file layout. After loading,
 * OpenFromFile walks the chain before it restores the selection.
 */
#include "study/MainDoc.h"

#include "framework/Archive.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Numeric.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "library/BreakerDeviceHeader.h"
#include "library/CollectionAccess.h"
#include "study/AdjustSettingsMode.h"
#include "study/BusbarInstance.h"
#include "study/CableInstance.h"
#include "study/ConnectionCode.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/LoadInstance.h"
#include "study/MotorInstance.h"
#include "study/NodeInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/StudyHeader.h"
#include "study/StudyValidator.h"
#include "study/TransformerInstance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double kRootThreeQuarters = 0.8660254037844386; // √3 / 2
constexpr double kInverseRootThree = 0.5773502691896258;  // 1 / √3

constexpr const char* kNecStudyText = "IEC versions of ZELMAR Selvane cannot display NEC studies.";
constexpr const char* kNewerStudyText = "Cannot open studies created with a more recent version of ZELMAR Selvane.";
constexpr const char* kNecDeviceText =
    "IEC versions of ZELMAR Selvane cannot display studies containing NEC devices.";

// Dates up to this one (2 January 1990) mean "never set".
constexpr double kEarliestDate = 32875.0;

template <class T>
bool IsItemOf(const CObArray::Element& item)
{
    // The cast also accepts classes derived from T, and an empty element counts as no match.
    return dynamic_cast<const T*>(item.get()) != nullptr;
}

// The reference the user gave the item, whatever its kind.
const std::string* ReferenceOf(const CObArray::Element& item)
{
    // The pointer leads into the item itself, so it must not be kept after the item is gone or its
    // reference is reassigned.
    if (auto* device = dynamic_cast<const CDeviceInstance*>(item.get()))
        return &device->m_strReference;
    if (auto* cable = dynamic_cast<const CCableInstance*>(item.get()))
        return &cable->m_strReference;
    if (auto* source = dynamic_cast<const CSourceInstance*>(item.get()))
        return &source->m_strReference;
    if (auto* generator = dynamic_cast<const CGeneratorInstance*>(item.get()))
        return &generator->m_strReference;
    if (auto* transformer = dynamic_cast<const CTransformerInstance*>(item.get()))
        return &transformer->m_strReference;
    if (auto* motor = dynamic_cast<const CMotorInstance*>(item.get()))
        return &motor->m_strReference;
    if (auto* busbar = dynamic_cast<const CBusbarInstance*>(item.get()))
        return &busbar->m_strReference;
    // The general node class is tried last, so it serves loads, switchboards and other nodes that
    // have no branch of their own above.
    if (auto* node = dynamic_cast<const CNodeInstance*>(item.get()))
        return &node->m_strReference;
    return nullptr;
}

// The name an item is found by: only devices, cables, sources and
// transformers count as named; the others have an empty name.
std::string ItemName(const CObArray::Element& item)
{
    const CObject* object = item.get();
    const bool named = dynamic_cast<const CDeviceInstance*>(object) || dynamic_cast<const CCableInstance*>(object) ||
                       dynamic_cast<const CSourceInstance*>(object) ||
                       dynamic_cast<const CTransformerInstance*>(object);
    // The dereference relies on ReferenceOf having a branch for each of the four kinds tested
    // above. A kind added here needs one there too.
    return named ? *ReferenceOf(item) : std::string();
}

// The voltage a supply item sets downstream, if the item is one.
std::optional<double> SuppliedVoltage(const CObArray::Element& item)
{
    // An item that supplies 0 V still returns a value, which differs from nullopt: it replaces the
    // voltage found upstream instead of letting it pass.
    if (auto* source = dynamic_cast<const CSourceInstance*>(item.get()))
        return source->m_dVoltage;
    if (auto* generator = dynamic_cast<const CGeneratorInstance*>(item.get()))
        return generator->m_dVoltage;
    if (auto* transformer = dynamic_cast<const CTransformerInstance*>(item.get()))
        return transformer->m_dSecondaryVoltage;
    return std::nullopt;
}

// One call serves both directions, so a field exchanged this way is read at the same place in the
// sequence where it was written.
template <class T>
void Exchange(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

bool IsEarlierThanAnyStudy(const COleDateTime& date)
{
    // Written as a negated "greater than" so that a date that is not a number also counts as never
    // set.
    return !(date.m_dt > kEarliestDate);
}

// State carried down the chain by the walk.
struct ChainState {
    double voltage;     // applied, reduced on single-phase circuits
    double lineVoltage; // three-phase
    int32_t phases = 3;
    bool tapped = false;      // the supply is a tapped winding
    bool halfVoltage = false; // single phase takes half the voltage
    bool option = false;      // bit 17 of the last supply's connection code
    bool slashSuits = false;  // slash-rated devices suit the supply
    // Starts at a value no real voltage level has, so that the first supply's level is recorded.
    int32_t lastLevel = -1;
};

bool CodeIsOneOf(int32_t code, std::initializer_list<int32_t> codes)
{
    for (int32_t each : codes) {
        if (code == each)
            return true;
    }
    return false;
}

// The factor a change to one phase applies to the voltage; the busbar's
// ignores the half-voltage flag.
double SinglePhaseFactor(const ChainState& state, bool useHalfVoltage)
{
    // A tapped supply is settled first, whatever useHalfVoltage says. From 240 V, one phase gets
    // 120 V without the option and about 207.8 V with it.
    if (state.tapped)
        return state.option ? kRootThreeQuarters : 0.5;
    // This matters for supplies that are half-voltage but not tapped, such as winding code 16. At
    // 400 V a cable then takes 200 V, while a busbar takes about 230.9 V.
    if (useHalfVoltage && state.halfVoltage)
        return 0.5;
    return kInverseRootThree;
}

void ChangePhases(ChainState& state, int32_t phases, bool useHalfVoltage)
{
    // The reduction belongs to the change, not to the item. Two single-phase cables in a row after
    // a 400 V source bring the voltage to about 230.9 V once, and the second leaves it there.
    if (phases == state.phases)
        return;
    if (phases == 1)
        state.voltage *= SinglePhaseFactor(state, useHalfVoltage);
    state.phases = phases;
}

// A supply sets a new voltage level; the same level twice in a row counts once.
void AddLevel(std::vector<int32_t>& levels, ChainState& state)
{
    int32_t level = SaturatingToInt32(state.voltage);
    // Only neighbouring repeats are dropped. Supplies of 400, 400, 230 and 400 V give the levels
    // 400, 230, 400, so a value may occur twice in the list.
    if (level != state.lastLevel)
        levels.push_back(level);
    state.lastLevel = level;
}

void EnterSource(const CSourceInstance& source, ChainState& state)
{
    // A source replaces both voltages, which discards any single-phase reduction made further up
    // the chain.
    state.voltage = state.lineVoltage = source.m_dVoltage;
    int32_t code = GetConnectionKind(source.m_nConnection);
    state.tapped = state.halfVoltage = (code == 0);
    state.option = HasConnectionOption(source.m_nConnection);
    // Kind 0 suits slash-rated devices only without the option, kinds 2 and 3 suit them with or
    // without it, and other kinds do not.
    state.slashSuits = (code == 0 && !state.option) || code == 2 || code == 3;
}

void EnterGenerator(const CGeneratorInstance& generator, ChainState& state)
{
    state.voltage = state.lineVoltage = generator.m_dVoltage;
    // A generator has no connection code to consult, so the flags left by an earlier supply must
    // be cleared here or they would shape the next phase change.
    state.tapped = state.halfVoltage = state.option = false;
    state.slashSuits = true;
}

bool IsUsableVoltage(double volts)
{
    // The comparison rejects NaN as well as zero and negatives, and isfinite rejects infinity, so
    // the result can serve as a divisor.
    return volts > 0.0 && std::isfinite(volts);
}

// Its fault currents are expressed at its primary: they follow the voltage
// that now reaches it. Currents held for no usable primary voltage cannot be
// scaled, only worked out afresh.
void CarryTransformerTo(CTransformerInstance& transformer, double volts)
{
    // The old voltage has to be read before it is overwritten, because the scaling below needs
    // both.
    double previous = transformer.m_dPrimaryVoltage;
    transformer.m_dPrimaryVoltage = volts;
    transformer.CalcRatedPrimary();
    if (!IsUsableVoltage(previous)) {
        transformer.CalcFaultCurrents();
        return;
    }
    // Current rises as voltage falls. A primary going from 11000 V to 10000 V gives a ratio of
    // 1.1, so 10 kA becomes 11 kA. Walking again at an unchanged voltage gives a ratio of 1, so
    // repeated walks do not make the currents drift.
    double ratio = previous / volts;
    transformer.m_dThroughFault *= ratio;
    transformer.m_dEarthFault *= ratio;
}

void EnterTransformer(CTransformerInstance& transformer, ChainState& state)
{
    // A voltage that is none (0 V, negative, no number) leaves the
    // transformer as it is: the primary voltage written here scales every
    // later walk's currents.
    if (IsUsableVoltage(state.voltage))
        CarryTransformerTo(transformer, state.voltage);
    // The secondary voltage takes over only now, since the primary above had to receive the
    // voltage arriving from upstream.
    state.voltage = state.lineVoltage = transformer.m_dSecondaryVoltage;
    int32_t code = GetConnectionKind(transformer.m_nWinding);
    // The tapped codes are a subset of the half-voltage codes on the next line. Codes 16, 18 and
    // 20 halve the voltage for a cable without being tapped.
    state.tapped = CodeIsOneOf(code, {6, 10, 14});
    state.halfVoltage = CodeIsOneOf(code, {6, 10, 14, 16, 18, 20});
    state.option = HasConnectionOption(transformer.m_nWinding);
    if (state.tapped && !state.option)
        state.slashSuits = true;
    else
        state.slashSuits = !CodeIsOneOf(code, {2, 3, 7, 11});
}

void SetMotorCurrent(CMotorInstance& motor, const ChainState& state)
{
    // Uses the applied voltage rather than the line voltage, so a motor after a single-phase cable
    // is worked out at the reduced value.
    motor.CalcFullLoadCurrent(SaturatingToInt32(state.voltage));
}

} // namespace

// m_ownCombos is declared before m_combos and so is initialised first, which the get() call
// depends on. A set passed in stays the caller's property and must outlive the document.
CMainDoc::CMainDoc(CStudyCombos* combos)
    : m_ownCombos(combos ? nullptr : std::make_unique<CStudyCombos>()), m_combos(combos ? combos : m_ownCombos.get())
{
}

// Defined here because the header only forward-declares CStudyCombos, and unique_ptr needs the
// complete type to delete it.
CMainDoc::~CMainDoc() = default;

// ---- counting and look-up ----

template <class T>
int CMainDoc::CountItemsOf() const
{
    int count = 0;
    for (const CObArray::Element& item : m_items)
        count += IsItemOf<T>(item) ? 1 : 0;
    return count;
}

int CMainDoc::CountDevices() const { return CountItemsOf<CDeviceInstance>(); }
int CMainDoc::CountLoads() const { return CountItemsOf<CLoadInstance>(); }
int CMainDoc::CountMotors() const { return CountItemsOf<CMotorInstance>(); }
int CMainDoc::CountTransformers() const { return CountItemsOf<CTransformerInstance>(); }

int CMainDoc::CountGradingDevices() const
{
    // Grading is defined for the two known analysis types only. A file may hold another value, and
    // then no device counts.
    if (m_nAnalysisType != kOvercurrent && m_nAnalysisType != kEarthFault)
        return 0;
    int count = 0;
    for (const CObArray::Element& item : m_items) {
        auto* device = dynamic_cast<const CDeviceInstance*>(item.get());
        if (!device)
            continue;
        // A device whose overcurrent curve is enabled counts in an earth-fault analysis too, which
        // matches GetCurveParameters falling back to the overcurrent times.
        bool grades = !device->m_bDisableOC;
        if (m_nAnalysisType == kEarthFault && !device->m_bDisableEF && device->FindSettingByName("TE") >= 0)
            grades = true;
        count += grades ? 1 : 0;
    }
    return count;
}

// Compares the reference exactly, letter case included, and returns a position in the whole chain,
// not a count among devices. Of several devices with the same reference the first wins.
int CMainDoc::FindDevice(std::string_view name) const
{
    for (size_t i = 0; i < m_items.GetSize(); ++i) {
        auto* device = dynamic_cast<const CDeviceInstance*>(m_items.GetAt(i).get());
        if (device && device->m_strReference == name)
            return static_cast<int>(i);
    }
    return -1;
}

bool CMainDoc::IsNameInUse(std::string_view name) const
{
    for (const CObArray::Element& item : m_items) {
        // Kinds that ItemName leaves unnamed compare as empty text, so an empty name is in use as
        // soon as the chain holds one of them, such as a motor.
        if (ItemName(item) == name)
            return true;
    }
    return false;
}

bool CMainDoc::IsReferenceTaken(std::string_view reference, const CObject* except) const
{
    for (const CObArray::Element& item : m_items) {
        // The excepted item is told by its address, so a reference can be checked against the
        // others while its own item is being edited.
        const std::string* taken = item.get() == except ? nullptr : ReferenceOf(item);
        if (taken && EqualsNoCase(Trim(*taken), Trim(reference)))
            return true;
    }
    return false;
}

std::string CMainDoc::MakeUniqueName(std::string_view base) const
{
    std::string baseText(base);
    // Numbering starts at 1 and takes the first gap: with "Q 1" and "Q 3" in use, the base "Q"
    // gives "Q 2". The loop ends because the chain is finite.
    for (int n = 1;; ++n) {
        std::string name = Format("%s %d", baseText.c_str(), n);
        if (!IsNameInUse(name))
            return name;
    }
}

int CMainDoc::GetSupplyVoltage(int count) const
{
    size_t end = m_items.GetSize();
    // A count of zero or less, or one beyond the chain, means the whole chain.
    if (count > 0 && static_cast<size_t>(count) < end)
        end = static_cast<size_t>(count);
    double voltage = 0.0;
    for (size_t i = 0; i < end; ++i) {
        // The last supply within the range decides. With a 11000 V source followed by a
        // transformer to 400 V, a count of 1 gives 11000 and a count of 2 gives 400.
        if (std::optional<double> supplied = SuppliedVoltage(m_items.GetAt(i)))
            voltage = *supplied;
    }
    return SaturatingToInt32(voltage);
}

int CMainDoc::GetVoltageAt(int index) const
{
    int count = static_cast<int>(m_items.GetSize());
    if (index == -1 || count == 0 || index >= count)
        return 0;
    // The item at the index is included, hence the added 1: a transformer reports its own
    // secondary voltage. An index below -1 becomes a count of 0, which asks for the whole chain,
    // while -1 has already returned 0.
    return GetSupplyVoltage(index < -1 ? 0 : index + 1);
}

std::shared_ptr<CDeviceInstance> CMainDoc::GetDeviceAt(int index) const
{
    // Has to come before the cast, which would turn a negative index into a huge unsigned one.
    if (index < 0)
        return nullptr;
    return ElementOf<CDeviceInstance>(m_items, static_cast<size_t>(index));
}

double CMainDoc::GetVoltageBaseValue() const
{
    // Callers divide by the base, so a level of 0 V (a source not yet given
    // its voltage) is passed over like a missing one.
    if (m_nVoltageBase >= 0 && static_cast<size_t>(m_nVoltageBase) < m_voltageLevels.size() &&
        m_voltageLevels[static_cast<size_t>(m_nVoltageBase)] > 0)
        return m_voltageLevels[static_cast<size_t>(m_nVoltageBase)];
    if (!m_voltageLevels.empty() && m_voltageLevels.front() > 0)
        return m_voltageLevels.front();
    return kDefaultVoltageBase;
}

// ---- editing the array ----


int CMainDoc::InsertDeviceItem(std::shared_ptr<CDeviceInstance> device, int index)
{
    if (!device)
        return 1;
    size_t count = m_items.GetSize();
    size_t at = count;
    // An index past the end is cut back to the end, so the device is appended rather than refused.
    if (index >= 0)
        at = std::min(static_cast<size_t>(index), count);
    else if (count > 0 && IsItemOf<CMotorInstance>(m_items.GetAt(count - 1)))
        at = count - 1;
    // Positions shift with the insertion, so the stored index is dropped. ChainChanged finds the
    // selected device again by its reference in the combo box.
    m_nSelected = -1;
    m_items.InsertAt(at, std::move(device));
    ChainChanged();
    return 0;
}

int CMainDoc::InsertMotorItem(std::shared_ptr<CMotorInstance> motor)
{
    // A chain takes one motor at most, and it goes to the end. InsertDeviceItem keeps it there
    // when called with a negative index.
    if (!motor || CountMotors() > 0)
        return 1;
    m_nSelected = -1;
    m_items.Add(std::move(motor));
    ChainChanged();
    return 0;
}

int CMainDoc::InsertTransformerItem(std::shared_ptr<CTransformerInstance> transformer, int index)
{
    if (!transformer)
        return 1;
    m_nSelected = -1;
    int count = static_cast<int>(m_items.GetSize());
    // The transformer goes after the item at the index, unlike a device, which goes at the index.
    // With three items, index 0 puts it at position 1, while index 2 or -1 appends it.
    if (index >= 0 && index < count - 1)
        m_items.InsertAt(static_cast<size_t>(index) + 1, std::move(transformer));
    else
        m_items.Add(std::move(transformer));
    ChainChanged();
    return 0;
}

CObArray::Element CMainDoc::DetachItem(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_items.GetSize())
        return nullptr;
    m_nSelected = -1;
    // This copy of the shared pointer keeps the item alive once the array lets go of it, so that
    // callers can still use it. The chain is not walked here; callers do that through
    // ChainChanged.
    CObArray::Element item = m_items.GetAt(static_cast<size_t>(index));
    m_items.RemoveAt(static_cast<size_t>(index));
    return item;
}

int CMainDoc::DeleteItem(int index)
{
    CObArray::Element item = DetachItem(index);
    if (!item)
        return 1;
    // Releasing the device's data is what sets deletion apart from RemoveItem, which takes the
    // item out and leaves that data alone.
    if (auto device = std::dynamic_pointer_cast<CDeviceInstance>(item))
        device->ReleaseDeviceData();
    ChainChanged();
    return 0;
}

int CMainDoc::RemoveItem(int index)
{
    if (!DetachItem(index))
        return 1;
    ChainChanged();
    return 0;
}

// The combo boxes are filled even with nothing selected: a line left
// selected there must not choose a device the study no longer has selected.
void CMainDoc::SelectCurrentDevice()
{
    if (std::shared_ptr<CDeviceInstance> device = GetSelectedDevice()) {
        FillDeviceCombo(device->m_strReference);
        return;
    }
    m_nSelected = -1;
    // Without this, FillDeviceCombo would pick up the text of the line still selected and choose
    // that device again.
    m_combos->device.SetCurSel(CComboModel::kNone);
    FillDeviceCombo();
}

// ---- settings with rules ----

void CMainDoc::ChainChanged(const std::optional<std::string>& selectName)
{
    // The margin is cleared first and the views are told last, so a repaint sees the new chain,
    // levels and selection without an outdated margin.
    m_bMarginShown = 0;
    FillDeviceCombo(selectName);
    UpdateAllViews(nullptr);
}

void CMainDoc::SetAnalysisType(int32_t type)
{
    if (type == m_nAnalysisType)
        return;
    m_nAnalysisType = type;
    // Assigned after the new type, like the offsets below: ResetOffsets reads m_nAnalysisType, so
    // going to earth fault gives a horizontal offset of -2.
    m_nGraphMode = kNormalGraph;
    ResetOffsets();
    m_bMarginShown = 0;
    UpdateAllViews(nullptr);
}

void CMainDoc::SetVoltageBase(int32_t index)
{
    if (index == m_nVoltageBase)
        return;
    m_nVoltageBase = index;
    m_bMarginShown = 0;
    UpdateAllViews(nullptr);
}

void CMainDoc::ShowMarginAt(double current)
{
    // The flag is set before the move, whose single update then paints the margin as shown.
    m_bMarginShown = 1;
    MoveMarginTo(current);
}

void CMainDoc::MoveMarginTo(double current)
{
    m_dMarginCurrent = current;
    UpdateAllViews(nullptr);
}

void CMainDoc::HideMargin()
{
    m_bMarginShown = 0;
    UpdateAllViews(nullptr);
}

void CMainDoc::HideMarginUnlessGradable()
{
    if (m_bMarginShown && CountGradingDevices() < 2)
        HideMargin();
}

void CMainDoc::SetGraphMode(int32_t mode)
{
    // Values outside the range are pulled to its ends, so a damaged file's 9 becomes 3 and -4
    // becomes 0.
    m_nGraphMode = std::clamp(mode, kNormalGraph, kHighestGraphMode);
}

int32_t CMainDoc::GetNextGraphMode() const
{
    return m_nGraphMode >= kHighestGraphMode ? kNormalGraph : m_nGraphMode + 1;
}

void CMainDoc::SetOffsets(int32_t x, int32_t y)
{
    m_nOffsetX = x;
    m_nOffsetY = y;
}

int32_t CMainDoc::HomeOffsetX(int32_t analysisType)
{
    return analysisType == kEarthFault ? -2 : 0;
}

void CMainDoc::ResetOffsets()
{
    SetOffsets(HomeOffsetX(m_nAnalysisType), 0);
}

// ---- combo boxes and the chain walk ----

void CMainDoc::FillDeviceCombo(const std::optional<std::string>& name)
{
    CComboModel& devices = m_combos->device;
    CComboModel& bases = m_combos->voltageBase;
    // The choice is held as text because the lines and their chain positions are about to be
    // rebuilt. A name passed by the caller outranks the current line.
    std::optional<std::string> reselect = name;
    if (!reselect && devices.GetCurSel() != CComboModel::kNone)
        reselect = devices.GetCurrentText();
    devices.ResetContent();
    m_nSelected = -1;
    // Must be read before the levels are cleared. Afterwards it would return the default base, and
    // the user's choice would be lost.
    double rememberedBase = GetVoltageBaseValue();
    bases.ResetContent();
    m_voltageLevels.clear();

    // The walk comes before the base lines are built because it refills m_voltageLevels.
    WalkChain(rememberedBase);
    for (size_t i = 0; i < m_items.GetSize(); ++i) {
        // The position in the chain is kept with each line, since the list holds devices only and
        // its line numbers differ from chain positions.
        if (auto* device = dynamic_cast<const CDeviceInstance*>(m_items.GetAt(i).get()))
            devices.AddString(device->m_strReference, static_cast<intptr_t>(i));
    }
    if (reselect) {
        int line = devices.FindStringExact(*reselect);
        // A device that was deleted or renamed is not found. The selection then stays at -1,
        // unless the caller passed the new name.
        if (line != CComboModel::kNone) {
            devices.SetCurSel(line);
            m_nSelected = static_cast<int32_t>(devices.GetItemData(line));
        }
    }
    m_nVoltageBase = 0;
    double closest = 0.0;
    for (size_t i = 0; i < m_voltageLevels.size(); ++i) {
        bases.AddString(Format("%d", m_voltageLevels[i]), m_voltageLevels[i]);
        double distance = std::fabs(m_voltageLevels[i] - rememberedBase);
        if (i == 0 || distance < closest) {
            closest = distance;
            m_nVoltageBase = static_cast<int32_t>(i);
        }
    }
    bases.SetCurSel(m_nVoltageBase);
}

void CMainDoc::FillAnalysisTypeCombo()
{
    CComboModel& types = m_combos->analysisType;
    types.ResetContent();
    types.AddString("Overcurrent", kOvercurrent);
    types.AddString("Earth Fault", kEarthFault);
    // The type comes from the file; only 1 and 2 have a line.
    types.SetCurSel(m_nAnalysisType > 0 ? m_nAnalysisType - 1 : CComboModel::kNone);
}

void CMainDoc::WalkChain(double base)
{
    // Items ahead of the first supply see the base value at three phases, which also covers a
    // chain that has no supply at all.
    ChainState state{base, base};
    m_voltageLevels.clear();
    for (size_t i = 0; i < m_items.GetSize(); ++i) {
        // A kind that matches no branch below passes the state on untouched and receives nothing.
        CObject* item = m_items.GetAt(i).get();
        if (auto* source = dynamic_cast<CSourceInstance*>(item)) {
            EnterSource(*source, state);
            AddLevel(m_voltageLevels, state);
        } else if (auto* generator = dynamic_cast<CGeneratorInstance*>(item)) {
            EnterGenerator(*generator, state);
            AddLevel(m_voltageLevels, state);
        } else if (auto* transformer = dynamic_cast<CTransformerInstance*>(item)) {
            EnterTransformer(*transformer, state);
            AddLevel(m_voltageLevels, state);
        } else if (auto* device = dynamic_cast<CDeviceInstance*>(item)) {
            // The line voltage ignores single-phase reductions while the applied voltage includes
            // them. The warnings come last because they read the voltage set here.
            device->m_dSystemVoltage = state.lineVoltage;
            device->m_dVoltage = state.voltage;
            device->m_nPhases = state.phases;
            UpdateDeviceWarnings(*device, state.slashSuits);
        } else if (auto* motor = dynamic_cast<CMotorInstance*>(item)) {
            SetMotorCurrent(*motor, state);
        } else if (auto* cable = dynamic_cast<CCableInstance*>(item)) {
            ChangePhases(state, cable->m_nPhases, true);
            // The device just before was given the voltage ahead of this phase change and is now
            // corrected. On a 400 V source that is neither tapped nor half-voltage, a device
            // followed by a single-phase cable ends at about 230.9 V and one phase.
            FeedPreviousDevice(i, state.voltage, state.phases, state.slashSuits);
        } else if (auto* busbar = dynamic_cast<CBusbarInstance*>(item)) {
            ChangePhases(state, busbar->m_nPhases, false);
            FeedPreviousDevice(i, state.voltage, state.phases, state.slashSuits);
        }
    }
}

// After a cable or busbar the device feeding it sees the circuit's voltage and
// phases; its line voltage stays.
void CMainDoc::FeedPreviousDevice(size_t index, double voltage, int32_t phases, bool slashRatingSuits)
{
    // The first item has nothing before it, and the unsigned subtraction below would wrap round.
    if (index == 0)
        return;
    auto device = std::dynamic_pointer_cast<CDeviceInstance>(m_items.GetAt(index - 1));
    if (!device)
        return;
    device->m_dVoltage = voltage;
    device->m_nPhases = phases;
    UpdateDeviceWarnings(*device, slashRatingSuits);
}

void CMainDoc::UpdateDeviceWarnings(CDeviceInstance& device, bool slashRatingSuits)
{
    device.LookupBreakingCapacity();
    // The flags are rebuilt from nothing on each call, so a warning whose cause has gone
    // disappears, and a second call from FeedPreviousDevice replaces the first result.
    device.m_nWarnings = 0;
    if (std::shared_ptr<CBreakerDeviceHeader> header = device.FindBreakerHeader()) {
        // Half a volt of tolerance absorbs fractions from the phase factors. A rating of 400 V
        // accepts 400.5 V and warns at 401 V.
        double rated = header->m_dRatedVoltage + 0.5;
        if (rated < device.m_dVoltage)
            device.m_nWarnings |= CDeviceInstance::kWarnVoltage;
        const std::vector<CBreakerCapacityEntry>& rows = header->m_capacities;
        // Applies when the full rating covers the voltage but the first row's does not. With a
        // rating of 480 V and a first row of 277 V, a device at 480 V is warned about unless the
        // supply suits slash ratings.
        if (header->m_bFirstRow && rows.size() > 1 && rated >= device.m_dVoltage && !slashRatingSuits
            && rows.front().m_dVoltage + 0.5 < device.m_dVoltage)
            device.m_nWarnings |= CDeviceInstance::kWarnSlashRating;
    }
    // An absent capacity counts as insufficient in both analyses, whatever the fault current is.
    bool noCapacity = device.m_dIcu == CDeviceInstance::kNoCapacity;
    if (m_nAnalysisType == kOvercurrent) {
        if (noCapacity || device.m_dPscc > device.m_dIcu)
            device.m_nWarnings |= CDeviceInstance::kWarnFaultCapacity;
    } else if (m_nAnalysisType == kEarthFault) {
        if (noCapacity || device.m_dIef > device.m_dIcu)
            device.m_nWarnings |= CDeviceInstance::kWarnFaultCapacity;
        int first = -1;
        int second = -1;
        // Only the returned kind matters here, and the indices are discarded. A device that falls
        // back to its overcurrent times is still warned about.
        if (GetCurveParameters(device, first, second) != kEarthFaultTimes)
            device.m_nWarnings |= CDeviceInstance::kWarnNoEarthFault;
    }
}

int CMainDoc::GetCurveParameters(const CDeviceInstance& device, int& first, int& second) const
{
    // Both outputs are reset first, so a caller's old indices cannot survive a call that finds
    // nothing.
    first = -1;
    second = -1;
    auto bandOrSingle = [&](const char* lower, const char* upper, const char* nominal) {
        if (m_bToleranceBands) {
            int lowerIndex = device.FindSettingByName(lower);
            int upperIndex = device.FindSettingByName(upper);
            // A band needs both of its limits. With only one present the nominal setting is used
            // and second stays -1, which tells callers there is a single curve.
            if (lowerIndex >= 0 && upperIndex >= 0) {
                first = lowerIndex;
                second = upperIndex;
                return true;
            }
        }
        first = device.FindSettingByName(nominal);
        return first >= 0;
    };
    // Earth-fault times take precedence when the analysis asks for them. If the device has none,
    // control goes on to the overcurrent times.
    if (!device.m_bDisableEF && m_nAnalysisType == kEarthFault) {
        if (bandOrSingle("TE_1", "TE_2", "TE"))
            return kEarthFaultTimes;
        // A failed search may have left another negative value, and the contract is exactly -1 for
        // absent.
        first = -1;
    }
    if (device.m_bDisableOC)
        return kNoTimeSetting;
    if (bandOrSingle("T_1", "T_2", "T"))
        return kOvercurrentTimes;
    first = -1;
    return kNoTimeSetting;
}

// ---- document life ----

bool CMainDoc::SaveModified()
{
    // A study with devices is always offered for saving; one without never is.
    SetModifiedFlag(CountDevices() > 0);
    return CDocument::SaveModified();
}

bool CMainDoc::OnNewDocument()
{
    m_strTitle = "ZELMAR Selvane";
    // A new study starts with one source, because a study without items could not be opened again.
    // It must be in place before SetUpNewStudy walks the chain.
    m_items.Add(std::make_shared<CSourceInstance>());
    m_nSelected = -1;
    return SetUpNewStudy();
}

bool CMainDoc::SetUpNewStudy()
{
    FillDeviceCombo();
    m_bMarginShown = 0;
    m_bReserved = 0;
    m_nEditedSetting = -1;
    m_bGrid = 1;
    m_nAnalysisType = kOvercurrent;
    m_bNoLimitCurve = 1;
    // The settings are already changed when the framework refuses, so a false result does not mean
    // the document is as it was.
    if (!CDocument::OnNewDocument())
        return false;
    if (g_bAdjustSettingsMode)
        SetTitle("Adjust Settings");
    SetModifiedFlag(true);
    return true;
}

bool CMainDoc::OpenFromFile(CFile& file)
{
    if (!CDocument::OpenFromFile(file))
        return false;
    // The currents are worked out at the primary voltage the file holds. The walk further down
    // then scales them if a different voltage reaches the transformer.
    for (const CObArray::Element& item : m_items) {
        if (auto* transformer = dynamic_cast<CTransformerInstance*>(item.get()))
            transformer->CalcFaultCurrents();
    }
    SetModifiedFlag(true);
    // The stored voltage base is an index into the levels of the chain: bring
    // them back before anything picks a base from them.
    WalkChain(GetVoltageBaseValue());
    // Runs after the walk and uses the selection that loading has already checked. It fills the
    // combo boxes, which walks the chain once more.
    SelectCurrentDevice();
    return true;
}

// ---- the study file ----

void CMainDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreStudy(ar);
    else
        LoadStudy(ar);
}

void CMainDoc::StoreStudy(CArchive& ar)
{
    // The header goes straight to the file, past the archive's buffer, so anything still buffered
    // must be written first to keep the bytes in order.
    ar.Flush();
    ar.GetFile()->Write(kStudyHeader.data(), kStudyHeader.size());
    ar << kSchema << kBuildNumber;
    m_dtSaved = COleDateTime::GetCurrentTime();
    // A study that has no usable creation date takes the time of this save. A date that is already
    // set is kept.
    if (IsEarlierThanAnyStudy(m_dtCreated) || m_dtCreated.GetStatus() != COleDateTime::valid)
        m_dtCreated = m_dtSaved;
    ar << m_dtCreated << m_dtSaved;
    SerializeSettings(ar, kSchema);
}

void CMainDoc::LoadStudy(CArchive& ar)
{
    StudyHeaderBytes header{};
    if (ar.Read(header.data(), header.size()) < header.size())
        ar.ThrowArchiveException(CArchiveException::badIndex);
    // Stays at -1 for a file without a header, which is below every version threshold, so the
    // fields added later all take their defaults.
    int32_t version = -1;
    if (IsStudyHeader(header)) {
        if (IsOtherStandardHeader(header)) {
            AfxMessageBox(kNecStudyText, MB_OK);
            ar.ThrowArchiveException(CArchiveException::badIndex);
        }
        int32_t build = 0;
        ar >> version >> build;
    } else {
        // The bytes read as a header were really the start of the data in such a file, so reading
        // begins again from there.
        ar.RewindFile();
    }
    // With a schema of 7, version 8 is still read and version 9 is refused. A file without a
    // header passes.
    if (version > kSchema + 1) {
        AfxMessageBox(kNewerStudyText, MB_OK);
        ar.ThrowArchiveException(CArchiveException::badIndex);
    }
    ar >> m_dtCreated >> m_dtSaved;
    for (COleDateTime* date : {&m_dtCreated, &m_dtSaved}) {
        // Only the three statuses the format knows; any other is as damaged as "invalid".
        if (date->GetStatus() != COleDateTime::valid && date->GetStatus() != COleDateTime::null)
            ar.ThrowArchiveException(CArchiveException::badIndex);
        if (IsEarlierThanAnyStudy(*date))
            *date = COleDateTime::GetCurrentTime();
    }
    SerializeSettings(ar, version);

    // Checked after the items are loaded, since the device's settings identify it. Both band
    // limits must be present for the refusal.
    if (version < 4) {
        for (const CObArray::Element& item : m_items) {
            auto* device = dynamic_cast<const CDeviceInstance*>(item.get());
            if (device && device->FindSettingByName("T_1") >= 0 && device->FindSettingByName("T_2") >= 0) {
                AfxMessageBox(kNecDeviceText, MB_OK);
                ar.ThrowArchiveException(CArchiveException::badIndex);
            }
        }
    }
    if (!IsWellFormedItemArray(m_items))
        ar.ThrowArchiveException(CArchiveException::badIndex);
    // Comes last because checking the selection needs the items in place.
    SanitiseLoadedIndices();
}

// Fields 6 onwards, in file order; a reader of an older version gives the
// fields that version lacks their defaults.
void CMainDoc::SerializeSettings(CArchive& ar, int32_t version)
{
    // The order of this list is the order in the file. Moving an entry, or adding one without a
    // version test, would make existing studies unreadable.
    for (std::string* text : {&m_strProjectRef, &m_strRevision, &m_strJobID, &m_strEngineer, &m_strModifiedBy,
                              &m_strNotes, &m_strTitle})
        Exchange(ar, *text);
    ar.SerializeFlag(m_bGrid);
    ar.SerializeFlag(m_bReserved);
    for (int32_t* value : {&m_nGraphMode, &m_nVoltageBase, &m_nAnalysisType})
        Exchange(ar, *value);
    m_items.Serialize(ar);
    // Refused only when loading, and before the remaining fields are read.
    if (ar.IsLoading() && m_items.IsEmpty())
        ar.ThrowArchiveException(CArchiveException::badIndex);
    SerializeGrading(ar, version);
    SerializeLaterSettings(ar, version);
}

void CMainDoc::SerializeGrading(CArchive& ar, int32_t version)
{
    Exchange(ar, m_nSelected);
    Exchange(ar, m_nEditedSetting);
    ar.SerializeFlag(m_bMarginShown);
    ar.SerializeFlag(m_bLocked);
    Exchange(ar, m_strGradeUpstream);
    Exchange(ar, m_strGradeDownstream);
    for (BYTE* flag : {&m_bShowMaxLV3phFault, &m_bShowDamagePoint, &m_bShowPsccIef, &m_bShowInrush,
                       &m_bShowMaxLV1phEarthFault, &m_bShowRatedPrimary, &m_bShowSourcePscc})
        ar.SerializeFlag(*flag);
    // The fields above are present even in such old files and had to be read to keep the position,
    // although some are overwritten here. Saving passes kSchema and so takes the other branch.
    if (version < 2) {
        // Before version 2 the grading settings were not stored, and the pair
        // such a file names is not taken up.
        m_bMarginShown = 0;
        m_strGradeUpstream.clear();
        m_strGradeDownstream.clear();
        m_dMarginCurrent = 0.0;
        m_dMaxTripTime = 100.0;
        m_nFaultType = 1;
    } else {
        Exchange(ar, m_dMarginCurrent);
        Exchange(ar, m_dMaxTripTime);
        Exchange(ar, m_nFaultType);
    }
}

void CMainDoc::SerializeLaterSettings(CArchive& ar, int32_t version)
{
    // Each group has its own threshold. A version 3 file supplies these flags but gets defaults
    // for the tolerance bands, the offsets and the limit-curve flag.
    for (BYTE* flag : {&m_bShowMotorStarting, &m_bShowLoadCurrent, &m_bPrintNotes}) {
        if (version >= 3)
            ar.SerializeFlag(*flag);
        else
            *flag = 0;
    }
    if (version >= 4) {
        ar.SerializeFlag(m_bToleranceBands);
        Exchange(ar, m_nOffsetX);
        Exchange(ar, m_nOffsetY);
    } else {
        m_bToleranceBands = 0;
        // Relies on the analysis type having been read earlier: an old earth-fault study starts at
        // -2, an overcurrent one at 0.
        ResetOffsets();
    }
    // An older file gets 0 here, whereas SetUpNewStudy gives a new study 1.
    if (version >= 5)
        ar.SerializeFlag(m_bNoLimitCurve);
    else
        m_bNoLimitCurve = 0;
}

void CMainDoc::SanitiseLoadedIndices()
{
    // The settings form and the graph index the items with the selection.
    if (!GetDeviceAt(m_nSelected))
        m_nSelected = -1;
    // Passing the mode through its own setter applies the clamp to the value from the file.
    SetGraphMode(m_nGraphMode);
}
