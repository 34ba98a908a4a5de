// A busbar of variant EF of the chain.
#pragma once

#include "study/NodeInstance.h"

class CBusbarEFInstance : public CNodeInstance {
    DECLARE_SERIAL(CBusbarEFInstance)
};
