#pragma once

/// One prize of a rolling draw.
struct RollingResult
{
    int pomuId = 0;
    int commodityId = 0;
    int countOrId = 0;
    int paramId = 0;
};
