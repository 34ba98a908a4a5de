// Edits one network item of a study in its information dialog: the dialog is
// filled from the item and, only on OK, the values are written back; the
// item's reference may not be blank or another item's. Each answers whether
// the dialog ended with OK; refreshing the study is the caller's.
#pragma once

#include "dialogs/ItemFields.h"

class CDeviceInstance;
class CMainDoc;
class CObject;
class CGeneratorInstance;
class CMotorInstance;
class CSourceInstance;
class CTransformerInstance;
class QWidget;

class CItemEditor {
public:
    static bool EditSource(const CMainDoc& study, CSourceInstance& source, QWidget* parent);
    static bool EditGenerator(const CMainDoc& study, CGeneratorInstance& generator, QWidget* parent);
    // The item may be one about to be added, not yet in the study.
    static bool EditTransformer(const CMainDoc& study, CTransformerInstance& transformer, QWidget* parent);
    static bool EditDevice(const CMainDoc& study, CDeviceInstance& device, QWidget* parent);
    // The motor's supply voltage feeds the dialog's full-load current.
    static bool EditMotor(const CMainDoc& study, CMotorInstance& motor, int supplyVoltage, QWidget* parent);

    // Finds the references of the study's items other than item.
    static CItemFields::ReferenceInUse OtherItemsOf(const CMainDoc& study, const CObject& item);
};
