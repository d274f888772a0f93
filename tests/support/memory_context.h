/*
 * Runs a gSOAP context without a network: connect, close, send and receive are replaced by
 * callbacks that work on the object's own fields. Each callback finds the object through the
 * context's user pointer, so the object must stay at one address, and copying is disabled. Input
 * is a view, so its text must outlive the reading.
 */
#pragma once

#include <stdsoap2.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// A SOAP context whose server is a text in memory.
class MemoryContext {
 public:
  explicit MemoryContext(std::string_view input = {}, soap_mode mode = 0)
      : unread(input), m_soap(soap_new1(mode | SOAP_C_UTFSTRING)) {
    m_soap->user = this;
    m_soap->fconnect = [](soap* context, const char*, const char*, int) {
      Of(context).isOpen = true;
      return SOAP_OK;
    };
    m_soap->fclose = [](soap* context) {
      Of(context).isOpen = false;
      return SOAP_OK;
    };
    m_soap->fsend = [](soap* context, const char* bytes, std::size_t size) {
      Of(context).sent.append(bytes, size);
      return SOAP_OK;
    };
    m_soap->frecv = [](soap* context, char* bytes, std::size_t size) {
      // Hands out at most packetSize bytes per call: with 10 unread and a packetSize of 4, calls
      // give 4, 4, 2, then 0, which gSOAP takes as the end.
      size = Of(context).unread.copy(bytes, std::min(size, Of(context).packetSize));
      Of(context).unread.remove_prefix(size);
      return size;
    };
  }
  ~MemoryContext() {
    // Objects and data managed by the context go first, since soap_free releases the context
    // itself.
    soap_destroy(m_soap);
    soap_end(m_soap);
    soap_free(m_soap);
  }
  MemoryContext(const MemoryContext&) = delete;
  MemoryContext& operator=(const MemoryContext&) = delete;

  static MemoryContext& Of(soap* context) { return *static_cast<MemoryContext*>(context->user); }
  operator soap*() const { return m_soap; }
  soap* operator->() const { return m_soap; }

  std::string_view unread;
  std::size_t packetSize = SIZE_MAX;
  std::string sent;
  bool isOpen = false;

 private:
  soap* m_soap;
};
