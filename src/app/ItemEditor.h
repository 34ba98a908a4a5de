// Edits one network item in its information dialog: the dialog is filled
// from the item and, only on OK, the values are written back. Each answers
// whether the dialog ended with OK; refreshing the study is the caller's.
#pragma once

class CDeviceInstance;
class CGeneratorInstance;
class CMotorInstance;
class CSourceInstance;
class CTransformerInstance;
class QWidget;

class CItemEditor {
public:
    static bool EditSource(CSourceInstance& source, QWidget* parent);
    static bool EditGenerator(CGeneratorInstance& generator, QWidget* parent);
    static bool EditTransformer(CTransformerInstance& transformer, QWidget* parent);
    static bool EditDevice(CDeviceInstance& device, QWidget* parent);
    // The motor's supply voltage feeds the dialog's full-load current.
    static bool EditMotor(CMotorInstance& motor, int supplyVoltage, QWidget* parent);
};
