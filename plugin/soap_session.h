#pragma once

struct soap;

// The SOAP context of one call, with everything that is made in it.
class SoapSession {
 public:
  // Throws std::bad_alloc without memory.
  SoapSession();
  ~SoapSession();
  SoapSession(const SoapSession&) = delete;
  SoapSession& operator=(const SoapSession&) = delete;

  soap* GetSoap() const { return m_soap; }

 private:
  soap* m_soap;
};
