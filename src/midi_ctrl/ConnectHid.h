// The USB HID link to one controller: every operation finds, opens, greets,
// uses and closes the device, so no handle outlives a call.
#pragma once

#include <hidapi.h>

#include <functional>
#include <string>
#include <vector>

namespace midi_ctrl {

// Receives the transfer progress as a percentage (1 after the first byte,
// 100 after the last). May be empty.
using ProgressCallback = std::function<void(int)>;

class CConnectBase
{
};

class CConnectHidBase : public CConnectBase
{
public:
    CConnectHidBase(int productCode, int vendorId, int productId);
    virtual ~CConnectHidBase();

    virtual int Init();
    virtual int Release();
    // len: capacity of buf on entry, bytes received on success (unchanged on failure).
    virtual int Receive(int deviceIndex, unsigned char* buf, int& len, signed char preset, ProgressCallback progress);
    virtual int Send(int deviceIndex, const unsigned char* data, int len, ProgressCallback progress);
    virtual int GetBankIndex(int deviceIndex, int& bankIndex);
    virtual int CheckConnect(int deviceIndex);
    // Appends the product string of every matching controller; a name's position
    // in the list is that controller's device index.
    virtual int GetDeviceCount(std::vector<std::string>& names);

protected:
    virtual hid_device* _ConnetcDevice(int deviceIndex, int& code);
    virtual int _Receive(hid_device* device, unsigned char* buf, int& len, signed char preset, ProgressCallback progress);
    virtual int _Send(hid_device* device, const unsigned char* data, int len, ProgressCallback progress);
    virtual int _GetBankIndex(hid_device* device, int& bankIndex);
    virtual int _CheckConnect(hid_device* device);

    // The connect step shared by all connection classes; the model-specific
    // ones also insist on the product code the controller reports.
    hid_device* ConnectAndGreet(int deviceIndex, int& code, bool requireProductCode);

    int m_nProductCode;
    int m_nVendorId;
    int m_nProductId;

private:
    template <typename Step>
    int RunOperation(int deviceIndex, Step step);
};

// Refuses a controller that reports another product code than its own.
class CConnectHid_Impl : public CConnectHidBase
{
public:
    CConnectHid_Impl(int productCode, int vendorId, int productId);

protected:
    hid_device* _ConnetcDevice(int deviceIndex, int& code) override;
};

// Refuses a controller that reports another product code than its own.
class CVelnicConnect : public CConnectHidBase
{
public:
    CVelnicConnect(int productCode, int vendorId, int productId);

protected:
    hid_device* _ConnetcDevice(int deviceIndex, int& code) override;
};

} // namespace midi_ctrl
