// A busbar of variant TO of the chain.
#pragma once

#include "study/NodeInstance.h"

class CBusbarTOInstance : public CNodeInstance {
    DECLARE_SERIAL(CBusbarTOInstance)
};
