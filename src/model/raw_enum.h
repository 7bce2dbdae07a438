#pragma once

// Text form of the model's enumerations. An enumeration with a text form
// specialises RawEnumTraits with its case names in declaration order; the
// raw text of a case is its name, and reading text back is exact: same
// characters, same case, no trimming. Anything else yields no value.

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

template <typename E>
struct RawEnumTraits
{
    static constexpr bool hasText = false;
};

// Helper for the specialisations: RAW_ENUM_TRAITS(Type, iterable, "a", "b", ...)
#define PEBBLO_RAW_ENUM_TRAITS(Type, isIterable, ...)                           \
    template <>                                                                \
    struct RawEnumTraits<Type>                                                 \
    {                                                                          \
        static constexpr bool hasText = true;                                  \
        static constexpr bool iterable = isIterable;                           \
        static constexpr const char *typeName = #Type;                         \
        static constexpr auto names = std::to_array<const char *>({__VA_ARGS__}); \
    };

template <typename E>
    requires RawEnumTraits<E>::hasText
QString rawValue(E value)
{
    const auto index = static_cast<std::size_t>(value);
    if (index >= RawEnumTraits<E>::names.size())
        return QString();
    return QString::fromLatin1(RawEnumTraits<E>::names[index]);
}

template <typename E>
    requires RawEnumTraits<E>::hasText
std::optional<E> fromRawValue(QStringView text)
{
    const auto &names = RawEnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == QLatin1String(names[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

template <typename E>
    requires(RawEnumTraits<E>::hasText && RawEnumTraits<E>::iterable)
QList<E> allCases()
{
    QList<E> out;
    out.reserve(static_cast<qsizetype>(RawEnumTraits<E>::names.size()));
    for (std::size_t i = 0; i < RawEnumTraits<E>::names.size(); ++i)
        out.append(static_cast<E>(i));
    return out;
}
