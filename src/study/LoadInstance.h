// A load of the chain.
#pragma once

#include "study/NodeInstance.h"

class CLoadInstance : public CNodeInstance {
    DECLARE_SERIAL(CLoadInstance)
};
