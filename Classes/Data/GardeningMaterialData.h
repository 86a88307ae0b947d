/*
 * Holds a material id with its count, both zero until written. The accessors are virtual and can
 * be overridden, while `set` in the source file writes the fields directly.
 */
#pragma once

/// How many of one gardening material I hold.
class GardeningMaterialData
{
  public:
    GardeningMaterialData() = default;
    virtual int getMaterialId() const { return _materialId; }
    virtual void setMaterialId(int value) { _materialId = value; }
    virtual int getMaterialCount() const { return _materialCount; }
    virtual void setMaterialCount(int value) { _materialCount = value; }
    virtual ~GardeningMaterialData();

    void set(int materialId, int materialCount);

  private:
    int _materialId = 0;
    int _materialCount = 0;
};
